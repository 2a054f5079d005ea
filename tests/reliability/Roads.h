#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/core/Paths.h"
#include "support/web/TestServer.h"

/// How long a campaign runs, and from which seed. With the other tests it runs short from a fixed seed;
/// with CAMPAIGN_LENGTH=full it runs in full from a new one. CAMPAIGN_SEED repeats a run.
struct CampaignPlan {
    static CampaignPlan Of(int shortTrials, int fullTrials);

    int trials;
    unsigned seed;
    bool isFull;
};

/// What a device holds before a trial.
enum class Before {
    Nothing,    ///< A first install, straight from the app package.
    OldVersion  ///< The CDN's previous version, installed in full.
};

/// One update road of the real client: a device, and a CDN whose current version it is to reach. The
/// player's settings are kept on the device from the start. Names are paths of the device's data folder.
class Road {
public:
    virtual ~Road() = default;

    /// The package road, or the file-list road, with resources of about `bytes` in all.
    static std::unique_ptr<Road> Packages(size_t bytes);
    static std::unique_ptr<Road> FileList(size_t bytes);

    virtual std::string Name() const = 0;
    /// The real client, which agrees to every question, and quits after `seconds` at the latest.
    virtual std::vector<std::string> Line(int seconds) const = 0;
    /// The first of the device's resources that is not the CDN's current version, byte for byte, or
    /// that should not be there; empty when it holds exactly that version.
    virtual std::string Difference() const = 0;
    /// The first of the device's resources that is neither version's, or that its installed list or
    /// version vouches for wrongly; empty when there is none. Files that gather beside their place are
    /// not looked at.
    virtual std::string WrongFile() const = 0;

    /// What the client logs as it enters each phase of an update, with the phase's name.
    virtual std::vector<std::pair<std::string, std::string>> Phases() const = 0;
    /// The file that the CDN serves at `path`, which begins with "/".
    virtual std::string CdnFile(std::string_view path) const = 0;

    /// Makes the device hold what it held `before`, with the player's settings.
    void Prepare(Before before) const;
    /// Empty when the player's settings are as prepared.
    std::string SettingsDifference() const;
    /// Starts the client without faults; empty when it exits well, says that it has every resource, holds
    /// exactly the CDN's files and keeps the player's settings, or else the first that it does not.
    std::string WhatTheNextStartGetsWrong() const;
    /// The line the campaign script logs once it has every resource of the current version.
    virtual std::string Success() const = 0;

    std::string Data() const { return m_device / "data"; }
    TestServer& Server() const { return *m_server; }

protected:
    Road(const TempFolder& device, TestServer& server) : m_device(device), m_server(&server) {}
    /// Runs the client until the script has all it needs, and keeps what the device then holds as the
    /// old version.
    void InstallOldVersion(const std::string& success);

private:
    const TempFolder& m_device;
    TestServer* m_server;
    TempFolder m_old;
};

/// Incompressible files named "noise*.bytes" of `bytes` in all, different for each `seed`.
std::vector<std::pair<std::string, std::string>> Noise(size_t bytes, unsigned seed);
