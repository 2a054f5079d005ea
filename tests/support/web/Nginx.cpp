#include "support/web/Nginx.h"

#include <unistd.h>

#include "engine/base/Error.h"
#include "support/web/TestServer.h"

Nginx::Nginx(const std::string& root, const Options& options) : m_usesTls(options.usesTls) {
    if (m_usesTls) MakeCertificate();
    // Another program may take the port between our finding it and nginx's binding it.
    for (int tries = 0; tries < 5; ++tries) {
        if (TryToStart(root, options)) return;
    }
    throw vantor::Error("nginx did not start: {}", m_process->OutputSoFar());
}

std::string Nginx::Url(std::string_view path, std::string_view host) const {
    return fmt::format("{}://{}:{}{}", m_usesTls ? "https" : "http", host, m_port, path);
}

void Nginx::MakeCertificate() const {
    const auto result =
        Process::Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                      "-nodes", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost",
                      "-keyout", "key.pem", "-out", CertificatePath()},
                     m_folder.Path());
    if (result.exitCode != 0) throw vantor::Error("cannot make a certificate: {}", result.output);
}

bool Nginx::TryToStart(const std::string& root, const Options& options) {
    constexpr std::string_view kConfiguration = R"(
        daemon off; master_process off; pid nginx.pid; error_log stderr notice;
        events {{}}
        http {{
            error_log stderr error; access_log off; sendfile on; keepalive_requests 100000;
            client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
            server {{ listen 127.0.0.1:{} {}; root "{}"; {} }}
        }})";
    const char* tls = m_usesTls ? "ssl; ssl_certificate certificate.pem; ssl_certificate_key key.pem" : "";
    close(ListenOnLoopback(m_port));
    const std::string file =
        m_folder.Write("nginx.conf", fmt::format(kConfiguration, m_port, tls, root, options.directives));
    m_process.emplace(
        std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", m_folder.Path(), "-c", file});
    // It reports the system only after it has bound its port.
    return m_process->WaitForOutput("getrlimit");
}
