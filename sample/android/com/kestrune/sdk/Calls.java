package com.kestrune.sdk;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;

/** The latest calls that reached the stand-in, for tests to read. It can also make one method fail. */
public final class Calls {
    private static final int KEPT = 64;
    private static final Deque<String> latest = new ArrayDeque<>();
    private static String failing = "";

    /** Notes the calling method as "result Class.name(types) [arguments]". */
    public static synchronized void note(Object self, Object... arguments) {
        StackWalker.StackFrame caller = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE)
            .walk(frames -> frames.skip(1).findFirst()).get();
        String type = caller.getMethodType().toString();
        int end = type.indexOf(')') + 1;
        if (latest.size() == KEPT) latest.removeFirst();
        latest.add(type.substring(end) + " " + self.getClass().getSimpleName() + "." + caller.getMethodName()
                   + type.substring(0, end) + " " + Arrays.toString(arguments));
        if (caller.getMethodName().equals(failing)) throw new IllegalStateException("told to fail");
    }

    /** One call a line; they are then forgotten. */
    public static synchronized String take() {
        String lines = String.join("\n", latest);
        latest.clear();
        return lines;
    }

    public static synchronized void failIn(String method) { failing = method; }
}
