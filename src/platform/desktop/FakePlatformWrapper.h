/*
 * Gives the platform operations local answers, so the game can run where there is no channel SDK.
 * Operations that aren't overridden here keep the behaviour of IPlatformWrapper.
 */
#pragma once

#include "engine/app/App.h"
#include "host/GfxLogicBrige.h"
#include "platform/IPlatformWrapper.h"
#include "platform/SdkSettings.h"

/// The channel without an SDK: fixed values, and tips in place of dialogs. It never sends a message.
class FakePlatformWrapper : public IPlatformWrapper {
public:
    SdkText getChannelData() override { return SdkSettings::AppleChannelData(); }
    // Id and key must come from the same pair, so change this line and the next together.
    SdkText getGameId() override { return SdkSettings::SecondGame().id; }
    SdkText getGameKey() override { return SdkSettings::SecondGame().key; }
    SdkText GetDeviceVendor() override { return "VantorEditor"; }
    SdkText GetPlatformEnName() override { return "Vantor"; }
    SdkText GetPlatformCnName() override { return "Vantor Editor"; }
    SdkText GetChannelId() override { return "Vantor"; }
    SdkText GetChannelName() override { return "Vantor Editor"; }
    SdkText GetPackageName() override { return vantor::App::Identifier(); }
    bool IsSDKBind() override { return true; }

    SdkText pay(const SdkText&) override {
        GfxLogicBrige::Instance().ShowTips("Vantor编辑器无法完成支付");
        // No order is made, so the result is a missing text, which a caller can tell from an empty
        // one.
        return std::nullopt;
    }
    void RequestOppoVipInfo() override {
        GfxLogicBrige::Instance().ShowTips("Vantor编辑器无法获取OppoVip信息，请用手机");
    }
};
