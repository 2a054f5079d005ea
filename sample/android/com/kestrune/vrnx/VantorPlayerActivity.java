package com.kestrune.vrnx;

import com.kestrune.sdk.Calls;
import com.kestrune.sdk.Channel;

/** The stand-in for the game's activity. */
public final class VantorPlayerActivity {
    private static final VantorPlayerActivity instance = new VantorPlayerActivity();

    public static VantorPlayerActivity getInstance() { return instance; }

    public String GetDeviceId() { Calls.note(this); return "sample-device"; }
    public String getSn() { Calls.note(this); return "sample-serial"; }
    public String getMacAddr() { Calls.note(this); return "02:00:00:00:00:00"; }
    public String getPackageName() { Calls.note(this); return "com.kestrune.vrnx"; }
    public boolean isYSDKChannel() { Calls.note(this); return "1210".equals(Channel.id); }

    public String quit() {
        Calls.note(this);
        vantor.Player.sendMessage("GameManagerObject", "OnSdkExitGameCallBack", "");
        return "";
    }

    // For tests.

    public String takeCalls() { return Calls.take(); }
    public void failIn(String method) { Calls.failIn(method); }
    public void setChannel(String id) { Channel.id = id; }
    public String echo(String text) { return text; }
}
