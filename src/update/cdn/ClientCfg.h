#pragma once

#include "update/cdn/DownloadHelper.h"

/// One record of the client configuration on the CDN, which has one per platform and channel. The fields
/// are named as the document's keys. Main thread only.
class ClientCfg {
public:
    static void Describe(vantor::Type<ClientCfg>& type);

    /// The record for this platform and channel; none until a download has found one.
    static inline std::shared_ptr<ClientCfg> MyClientCfg;

    /// Downloads the document on StartCoroutineManager and chooses. It answers once, with whether there
    /// is a record now.
    static void GetClientCfg(vantor::Callback<void(bool)> onCallback);
    /// A plain GET without a time-out.
    static vantor::Routine Download(std::string url, DownloadHelper::RequestCallback callback);
    /// The record of a downloaded document for this platform and channel, or else the platform's
    /// fallback; none when it has neither. A document that cannot be read is a FormatError.
    static std::shared_ptr<ClientCfg> Choose(std::string_view document, const std::string& platform,
                                             const std::string& channel);

    std::string platform;
    std::string channel;  ///< "default" or empty marks the platform's fallback.
    // Paths below the main CDN root.
    std::string fwqlist;
    std::string notice;
    std::string maintain;
    std::string respath;
    std::string rescfg;
    int numofautodl = 0;
    int numofrequest = 0;
    std::string isformal;
    std::string forceudpate;
    std::string verfortishen;  ///< The app version that is under store review.
    std::string OpProfileStats;
    std::string OpABProfiler;
    std::string pkgInfo;     ///< The package's descriptor, in respath + "/pkgs".
    std::string UpdPkgInfo;  ///< The update's descriptor, below respath.

    bool IsFormal() const { return isformal == "true"; }
    bool IsForceUpdate() const { return forceudpate == "true"; }
    bool IsOpProfileStats() const { return OpProfileStats == "true"; }
    bool IsOpABProfiler() const { return OpABProfiler == "true"; }
    bool IsTiShen() const;
    std::string ToString() const;
};
