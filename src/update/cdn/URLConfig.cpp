/*
 * Joins the root settings, the kind of build, the channel and the client configuration into
 * address strings. One family of addresses gets its path from Route, which starts at
 * m_prefixPlatform and therefore depends on RefixURL having run. Another takes its path from the
 * chosen ClientCfg, through Cfg and BelowRoot. The roots are checked once, by a system in the
 * start-up phase, so the functions here join them without looking again. Addresses of single
 * documents mostly end in Uncached, while folders that others extend stay bare.
 */
#include "update/cdn/URLConfig.h"

#include "engine/app/FrameLoop.h"
#include "engine/app/Settings.h"
#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"
#include "host/PathConfig.h"
#include "platform/ChanConnector.h"
#include "update/cdn/ClientCfg.h"
#include "update/cdn/DownloadHelper.h"

namespace {

const vantor::Setting<std::string> kMainRoot("cdn.main", "http://127.0.0.1:8080/game");
const vantor::Setting<std::string> kSecondRoot("cdn.second");  // The main root unless given.
const vantor::Setting<std::string> kPackageRoot("cdn.package", "http://127.0.0.1:8080/game/vrnx3/free");

const std::string& SecondRoot() {
    return kSecondRoot->empty() ? *kMainRoot : *kSecondRoot;
}

void CheckRoots() {
    // The second root is taken through SecondRoot, so an empty "cdn.second" passes as the main
    // root instead of failing as an empty address.
    const std::pair<const char*, std::string> roots[] = {
        {"cdn.main", *kMainRoot}, {"cdn.second", SecondRoot()}, {"cdn.package", *kPackageRoot}};
    for (const auto& [key, root] : roots) {
        if (vantor::IsHttpAddress(root)) continue;
        throw vantor::UsageError("the setting \"{}\" must be an http or https address, not \"{}\"", key,
                                 root);
    }
}

const vantor::FrameLoop::System kCheckSettings(vantor::Phase::Startup, "CDN settings", CheckRoots);

bool IsForApple() {
    return EnvUtils::IsVANTOR_IOS() || EnvUtils::IsVANTOR_IPHONE();
}

std::string StageRoot() {
    return *kMainRoot + (EnvUtils::IsDevelopmentOrEditor() ? "/Test" : "/Formal");
}

// Turns a missing configuration into an error that names the cause, before the pointer is
// followed. The result refers to the configuration held at the time of the call.
const ClientCfg& Cfg() {
    if (!ClientCfg::MyClientCfg)
        throw vantor::MissingObjectError("no client configuration has been chosen yet");
    return *ClientCfg::MyClientCfg;
}

// Adds the slash itself, so the paths in the client configuration go without one in front:
// "a/b.txt" gives ".../game/a/b.txt".
std::string BelowRoot(const std::string& path) {
    return *kMainRoot + "/" + path;
}

constexpr auto Uncached = DownloadHelper::AddTimestampToUrl;

}  // namespace

URLConfig& URLConfig::Instance() {
    return vantor::Forever<URLConfig>();
}

std::string URLConfig::CDN_ORGIN() {
    return *kMainRoot;
}

// Gives a relative name, not an address: version "1.2.0" becomes "/1.2.0/fwqlist_tishen.txt",
// which still needs a root and a route.
std::string URLConfig::GetTiShenSvrURL(const std::string& version) const {
    return "/" + version + SvrUrlForTishen();
}

std::string URLConfig::GetPkgUrl() const {
    return *kPackageRoot;
}

// "windows" is also the answer when no test holds.
std::string URLConfig::GetPlatform() const {
    if (EnvUtils::IsVANTOR_STANDALONE_WIN() || EnvUtils::IsVANTOR_STANDALONE()) return "windows";
    if (EnvUtils::IsVANTOR_WEBGL()) return "webgl";
    if (EnvUtils::IsVANTOR_ANDROID()) return "android";
    return EnvUtils::IsVANTOR_IOS() ? "apple" : "windows";
}

std::string URLConfig::GetChannel() const {
    return ChanConnector::GetChannelId();
}

// Appends to the member instead of setting it, so a second call would turn "/Formal/android" into
// "/Formal/android/android". Apple is asked first, and the web channel counts only on other
// platforms.
void URLConfig::RefixURL() {
    m_prefixPlatform += IsForApple() ? "/apple" : ChanConnector::Is7RWeb() ? "/webzx" : "/android";
}

// Compares beginnings, so a name with a query after it still matches. "/fwqlist_tishen.txt" does
// not begin with "/fwqlist.txt" and so takes the platform's route.
bool URLConfig::IsUrlWithPlatform(const std::string& strURL) const {
    return strURL.starts_with(MaintainInfoURL()) || strURL.starts_with(AppDownloadCfg()) ||
           strURL.starts_with(NoticesURL()) || strURL.starts_with(SvrLstURL());
}

// A shared route replaces the whole prefix, not just its platform segment. With the prefix
// "/Formal/android" and channel "12", "/a.txt" becomes "/Formal/android/12/a.txt"; shared, in a
// development build, it becomes "/Formal/dev/12/a.txt".
std::string URLConfig::Route(const std::string& name, bool isByChannel, bool isShared) const {
    const std::string shared = EnvUtils::IsDevelopmentOrEditor() ? "/Formal/dev" : "/Formal/multi";
    return (isShared ? shared : m_prefixPlatform) + (isByChannel ? "/" + GetChannel() : "") + name;
}

std::string URLConfig::GetURLWithoutPlatform(const std::string& strURL, bool widthChannel) const {
    return *kMainRoot + Route(strURL, widthChannel, true);
}

std::string URLConfig::GetURLCDN(const std::string& strURL, bool widthChannel) const {
    return *kMainRoot + Route(strURL, widthChannel, IsUrlWithPlatform(strURL));
}

// Must keep the same Route arguments as GetURLCDN, so that both roots are asked for the same file.
std::string URLConfig::GetURLCDN2(const std::string& strURL, bool widthChannel) const {
    return SecondRoot() + Route(strURL, widthChannel, IsUrlWithPlatform(strURL));
}

std::string URLConfig::GetPatchURL(const std::string& strURL) const {
    return GetPatchPathURL(PathConfig::PatchRoute + "/" + strURL);
}

// Chooses the platform folder by itself, so it does not depend on RefixURL. Whatever is not Apple
// reads the Android folder.
std::string URLConfig::GetPatchPathURL(const std::string& strURL) const {
    return StageRoot() + PathConfig::BaseResFolder + (IsForApple() ? "/apple/" : "/android/") + strURL;
}

std::string URLConfig::GetClientCfgURL() const {
    return Uncached(StageRoot() + "/clientcfg.txt");
}

std::string URLConfig::GetPalvorServerListURL() const {
    return *kMainRoot + "/Formal/palvor" + SvrLstURL();
}

// A doubled slash inside the version is reduced: "a//5" gives "dep_a/5.all".
std::string URLConfig::GetDebFileNameWhiVer(const std::string& resVer) const {
    return vantor::text::Replace("dep_" + resVer + ".all", "//", "/");
}

std::string URLConfig::GetFwqlistURL() const {
    return Uncached(BelowRoot(Cfg().fwqlist));
}

std::string URLConfig::GetNoticeURL() const {
    return Uncached(BelowRoot(Cfg().notice));
}

std::string URLConfig::GetMaintainURL() const {
    return Uncached(BelowRoot(Cfg().maintain));
}

// Stays without a cache-buster because other functions append to it, and a query would end up in
// the middle of their addresses.
std::string URLConfig::GetCDNResRoot() const {
    return BelowRoot(Cfg().respath);
}

std::string URLConfig::GetCDNResCfg() const {
    return BelowRoot(Cfg().rescfg);
}

std::string URLConfig::GetCDNABPath() const {
    return GetCDNResRoot() + "/Res/";
}

// No slash is put between the two parts, so m_VersionFileName has to bring its own.
std::string URLConfig::GetVersionInfoURL() const {
    return Uncached(GetCDNResRoot() + PathConfig::m_VersionFileName);
}

// The cache-buster goes on the file name first; as it is a suffix, the address is the same as if
// it had been added last.
std::string URLConfig::GetDepFileURLWithVersion(const std::string& resVer) const {
    return GetCDNABPath() + Uncached(GetDebFileNameWhiVer(resVer));
}

std::string URLConfig::GetPkgInfoUrl() const {
    return Uncached(GetCDNResRoot() + "/pkgs/" + Cfg().pkgInfo);
}

std::string URLConfig::GetUpdPkgInfoUrl() const {
    return Uncached(GetCDNResRoot() + "/" + Cfg().UpdPkgInfo);
}

VANTOR_TYPE(URLConfig, [](vantor::Type<URLConfig>& type) {
    VANTOR_GETTERS(type, Instance, CDN_ORGIN, SvrLstURL, SvrUrlForTishen, NoticesURL, MaintainInfoURL,
                   AppDownloadCfg);
    VANTOR_MEMBERS(type, GetTiShenSvrURL, GetCDNURL, GetPkgUrl, GetPlatform, GetChannel, RefixURL,
                   IsUrlWithPlatform, GetPatchURL, GetPatchPathURL, GetClientCfgURL, GetPalvorServerListURL,
                   GetDebFileNameWhiVer, GetFwqlistURL, GetNoticeURL, GetMaintainURL, GetCDNResRoot,
                   GetCDNResCfg, GetCDNABPath, GetVersionInfoURL, GetDepFileURLWithVersion, GetPkgInfoUrl,
                   GetUpdPkgInfoUrl);
    type.Member("GetURLWithoutPlatform", &URLConfig::GetURLWithoutPlatform, "strURL, widthChannel");
    type.Member("GetURLCDN", &URLConfig::GetURLCDN, "strURL, widthChannel");
    type.Member("GetURLCDN2", &URLConfig::GetURLCDN2, "strURL, widthChannel");
});
