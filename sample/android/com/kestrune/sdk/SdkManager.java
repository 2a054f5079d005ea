package com.kestrune.sdk;

import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** The entry to the stand-in for the publisher's SDK. */
public final class SdkManager {
    private static final SdkManager instance = new SdkManager();
    private static final ExecutorService answering = Executors.newSingleThreadExecutor();

    public final Channel currentChannel = new Channel();

    private final Map<String, Object> plugins = Map.of(
        "JPush", new Plugins.Push(), "voice", new Plugins.Voice(), "photo", new Plugins.Photo(),
        "brightness", new Plugins.Brightness(), "AndroidMemory", new Plugins.Memory());

    public static SdkManager getInstance() { return instance; }

    public Object getPlugin(String name) { return plugins.get(name); }

    /** As a real SDK does, it answers later and from a thread of its own. */
    static void answer(String receiver, String text) {
        answering.execute(() -> vantor.Player.sendMessage("GameManagerObject", receiver, text));
    }
}
