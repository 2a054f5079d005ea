#pragma once

#include <string>

/// Holds one HTTP/1.1 conversation of the sample's CDN, which serves the files below `folder` to GET and
/// HEAD, with single byte ranges, and keeps the connection for further requests.
void ConverseAsCdn(int socket, const std::string& folder);
