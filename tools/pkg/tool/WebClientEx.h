#pragma once

#include "engine/web/WebTransfer.h"

namespace Quillo {

/// Fetches one byte range of a published file, and blocks meanwhile.
class WebClientEx {
public:
    /// `to` is inclusive; `timeout` is in seconds without a new byte.
    WebClientEx(std::int64_t from, std::int64_t to, int timeout = 60)
        : m_range{from, to}, m_timeout(timeout) {}

    vantor::WebResult Fetch(vantor::WebOptions options) const {
        options.isHttpOnly = true;
        options.range = m_range;
        options.stallTimeout = m_timeout;
        return vantor::WebTransfer::Fetch(std::move(options));
    }

private:
    vantor::ByteRange m_range;
    int m_timeout;
};

}  // namespace Quillo
