#pragma once

#include <string>

/// Builds every CDN address from the settings "cdn.main", "cdn.second" and "cdn.package". It checks
/// nothing and fetches nothing. A relative name begins with "/". Main thread only.
class URLConfig {
public:
    static URLConfig& Instance();
    static std::string CDN_ORGIN();  ///< Scripts rely on the spelling.

    std::string SvrLstURL() const { return "/fwqlist.txt"; }
    std::string SvrUrlForTishen() const {
        return "/fwqlist_tishen.txt";
    }  ///< For a build under store review.
    std::string NoticesURL() const { return "/PlacardInfo.txt"; }
    std::string MaintainInfoURL() const { return "/BaffleNoticeInfo.txt"; }
    std::string AppDownloadCfg() const { return "/downloadCfg.txt"; }
    std::string GetTiShenSvrURL(const std::string& version) const;

    std::string GetCDNURL() const { return CDN_ORGIN(); }
    std::string GetPkgUrl() const;
    std::string GetPlatform() const;
    std::string GetChannel() const;
    /// Appends the platform's segment to the route of GetURLCDN. Start-up calls it once, after the SDK
    /// channel has woken.
    void RefixURL();

    /// True for the names that all platforms share, whatever its own name suggests.
    bool IsUrlWithPlatform(const std::string& strURL) const;
    std::string GetURLWithoutPlatform(const std::string& strURL, bool widthChannel) const;
    std::string GetURLCDN(const std::string& strURL, bool widthChannel) const;
    std::string GetURLCDN2(const std::string& strURL, bool widthChannel) const;
    std::string GetPatchURL(const std::string& strURL) const;
    std::string GetPatchPathURL(const std::string& strURL) const;
    std::string GetClientCfgURL() const;
    std::string GetPalvorServerListURL() const;
    std::string GetDebFileNameWhiVer(const std::string& resVer) const;

    // These read ClientCfg::MyClientCfg, and are an Error before one has been chosen.

    std::string GetFwqlistURL() const;
    std::string GetNoticeURL() const;
    std::string GetMaintainURL() const;
    std::string GetCDNResRoot() const;
    std::string GetCDNResCfg() const;
    std::string GetCDNABPath() const;
    std::string GetVersionInfoURL() const;
    std::string GetDepFileURLWithVersion(const std::string& resVer) const;
    std::string GetPkgInfoUrl() const;
    std::string GetUpdPkgInfoUrl() const;

private:
    /// All of an address that follows the root.
    std::string Route(const std::string& name, bool isByChannel, bool isShared) const;

    std::string m_prefixPlatform = "/Formal";
};
