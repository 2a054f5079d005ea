/*
 * Lays out a small CDN in a temporary folder and lets the server offer its "cdn" part. The
 * constructor writes the client configuration and the server list by hand, while Publish runs the
 * real tools over the "content" tree beside it, which is itself not served. The tools run with the
 * temporary folder as their working directory, so their relative arguments land in the tree that
 * Path reads.
 */
#include "support/web/PackageCdn.h"

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "support/core/Process.h"

using namespace vantor;

PackageCdn::PackageCdn(const std::string& scriptLibrary) {
    server.ServeFolder(m_folder / "cdn");
    m_folder.Write("cdn/Formal/clientcfg.txt", R"({"clientcfg": [{"platform": "android", "channel": "default",
        "respath": "res", "pkgInfo": "package.json", "UpdPkgInfo": "pkgs/update.json"}]})");
    m_folder.Write("cdn/Formal/multi/fwqlist.txt", "servers");
    m_folder.Write("cdn/res/pkgs/order.txt", "dep.all");
    if (!scriptLibrary.empty())
        m_folder.Write("content/BundleData/dll/hotfix.dll.bytes", AsText(files::ReadBytes(scriptLibrary)));
    // The script library has to be in the content tree by now, since Publish builds the bundles
    // from that tree.
    Publish("package", "1.0.0.1", "old");
    Publish("update", "1.0.0.1", "old");
}

void PackageCdn::Publish(const std::string& name, const std::string& version, const std::string& tagOfView) {
    m_folder.Write("content/BundleData/View.template", R"({"tag": ")" + tagOfView + "\"}");
    Tool({BuildPath("bin/orvalen-bundle"), "build", "content", "bundles"});
    const std::string file = "res/pkgs/" + name;
    // For "package" this writes cdn/res/pkgs/package.pkg and package.json, and passes the address
    // at which the server offers that same .pkg. Any other name takes "build-update" and gets no
    // order address.
    std::vector<std::string> line = {BuildPath("bin/orvalen-pkg"),
                                     name == "package" ? "build" : "build-update",
                                     "ZipDir",
                                     "bundles",
                                     "PkgFile",
                                     "cdn/" + file + ".pkg",
                                     "PkgInfo",
                                     "cdn/" + file + ".json",
                                     "--version",
                                     version,
                                     "--url",
                                     server.Url("/" + file + ".pkg")};
    if (name == "package") line.insert(line.end(), {"--order-url", server.Url("/res/pkgs/order.txt")});
    Tool(line);
}

void PackageCdn::Tool(const std::vector<std::string>& line) const {
    const auto [exitCode, output] = Process::Run(line, m_folder.Path());
    if (exitCode != 0) throw Error(output);
}
