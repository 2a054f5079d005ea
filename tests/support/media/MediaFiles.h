#pragma once

#include <cstdint>
#include <string>

/// Small sound and animation files of known content.
namespace media {

/// A WAV file of 16-bit samples, each channel of every frame holding `value`.
std::string Wav(int rate, int channels, int frames, std::int16_t value);

/// A glTF binary file of a glTF document and its one buffer.
std::string Glb(const std::string& json, const std::string& buffer);

/// A glTF binary of "Body" with its child "Arm". Its clip "Wave" slides the arm 2 units along glTF's x in
/// a second; "Spin" turns the body a quarter about y at half a second, in one step.
std::string HeroGlb();

}  // namespace media
