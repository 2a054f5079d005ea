#pragma once

#include "engine/scene/AssetKind.h"

/// The bytes of a packed bundle (docs/bundles.md): files with their paths, under one checksum. Any thread.
namespace vantor::bundle_file {

/// The first file is the main asset. The same files always give the same bytes.
Bytes Pack(const std::vector<AssetFile>& files);
/// Anything but a whole, unchanged bundle is a FormatError.
std::vector<AssetFile> Unpack(ByteView bytes);

}  // namespace vantor::bundle_file
