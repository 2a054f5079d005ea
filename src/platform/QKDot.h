#pragma once

#include "engine/scene/Routine.h"
#include "platform/QKEvent.h"
#include "platform/SdkRecords.h"

/// Reports the milestones of start-up and login to the address of the setting "funnel.url", and sends
/// nothing without one. It closes once two end events have been delivered. Main thread only.
class QKDot {
public:
    static QKDot& Instance();

    /// Reports are dropped until this has been given one of the two ids.
    void Init(const SdkText& openId, const SdkText& deviceId, const SdkText& channelCode);
    /// `eventCode` is one of QKEvent's.
    void RecordDot(const std::string& eventCode);
    /// Tries one failed report again, when more than five seconds have passed. Call it once a frame.
    void Update();

    const SdkText& openId() const { return m_openId; }

private:
    struct QKEventReport {
        std::string code;
        float ReportTIme;  ///< Of the failure, and later of the last retry's start.
        bool InReporting = false;
    };

    vantor::Routine Report(std::string eventCode);

    SdkText m_openId;
    std::string m_deviceId;
    std::string m_channelCode;
    bool mIsInit = false;
    int nOfEndRecord = 0;
    std::vector<QKEventReport> m_failures;  ///< Oldest first.
};
