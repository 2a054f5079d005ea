package com.kestrune.sdk;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** The stand-in's five plugins. */
public final class Plugins {
    public static final class Push {
        public boolean jpushSetDebugMode(boolean enableLog) { Calls.note(this, enableLog); return true; }
        public boolean addLocalNotification(String json) { Calls.note(this, json); return true; }
        public boolean removeLocalNotification(String name) { Calls.note(this, name); return true; }
        public boolean removeLocalNotification(int id) { Calls.note(this, id); return true; }
        public boolean clearAllLocalNotification() { Calls.note(this); return true; }
        public boolean setTags(int sequence, String json) { Calls.note(this, sequence, json); return true; }
        public boolean setTags(String tags) { Calls.note(this, tags); return true; }
        public int restartApp() { Calls.note(this); return 1; }
        public boolean copyTextToClipboard(String text) { Calls.note(this, text); return true; }

        public boolean requestRegistrationID() {
            Calls.note(this);
            SdkManager.answer("onRequestJPushRegistrationID", "sample-registration");
            return true;
        }
    }

    public static final class Voice {
        public boolean startSpeech() { Calls.note(this); return true; }
        public boolean cancelSpeech() { Calls.note(this); return true; }
        public boolean playPcmAudioWithData(String data) { Calls.note(this, data); return false; }
        public boolean play(String path) { Calls.note(this, path); return false; }

        public boolean stopSpeech() {
            Calls.note(this);
            SdkManager.answer("onEndOfSpeech", "{\"text\":\"\"}");
            return true;
        }
    }

    public static final class Photo {
        public boolean SendPhoto(String name, String path) { Calls.note(this, name, path); return true; }
    }

    public static final class Brightness {
        private float level = 0.8f;

        public float GetScreenBrightness() { Calls.note(this); return level; }
        public boolean SetScreenBrightness(float value) { Calls.note(this, value); level = value; return true; }
    }

    public static final class Memory {
        /** The process's resident memory in KiB. */
        public int getRunningAppProcessInfo() throws IOException {
            Calls.note(this);
            String status = Files.readString(Path.of("/proc/self/status"));
            return Integer.parseInt(status.replaceFirst("(?s).*VmRSS:\\s*(\\d+).*", "$1"));
        }
    }
}
