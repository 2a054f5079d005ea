#pragma once

#include <optional>

#include "support/core/Process.h"

/// A real nginx that serves a folder on a free loopback port for as long as this lives.
class Nginx {
public:
    struct Options {
        /// With a new certificate for "localhost" that signs itself.
        bool usesTls = false;
        /// More lines for its `server` block.
        std::string directives;
    };

    explicit Nginx(const std::string& root) : Nginx(root, {}) {}
    Nginx(const std::string& root, const Options& options);

    std::string Url(std::string_view path = "", std::string_view host = "127.0.0.1") const;
    std::string CertificatePath() const { return m_folder / "certificate.pem"; }

private:
    void MakeCertificate() const;
    bool TryToStart(const std::string& root, const Options& options);

    TempFolder m_folder;
    bool m_usesTls;
    int m_port = 0;
    std::optional<Process> m_process;
};
