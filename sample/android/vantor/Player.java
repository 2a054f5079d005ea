package vantor;

/** The engine, as Java sees it. */
public final class Player {
    /** Calls a method of the scene object of that name in the next frame. Any thread. */
    public static native void sendMessage(String object, String method, String text);
}
