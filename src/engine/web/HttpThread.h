#pragma once

#include <memory>

namespace vantor {

class WebTransfer;

/// The one thread that carries every HTTP transfer, and keeps their connections for the next ones.
/// Certificates and host names are always verified; the setting "tls.caFile" adds trusted roots.
/// Any thread.
class HttpThread {
public:
    static void Add(std::shared_ptr<WebTransfer> transfer);
    /// Makes it look for transfers to cancel or resume.
    static void Wake();
    /// Cancels what runs and ends the thread. A later Add starts a new one.
    static void Stop();
};

}  // namespace vantor
