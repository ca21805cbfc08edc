package probe;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Remembers how the library has called the host's classes. */
public class Calls {
    private static final StringBuilder calls = new StringBuilder();
    private static final List<WeakReference<Object>> texts = new ArrayList<>();

    public static void record(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        calls.append(caller.getClassName() + "." + caller.getMethodName() + Arrays.toString(arguments) + "\n");
        for (Object argument : arguments)
            if (argument instanceof String)
                texts.add(new WeakReference<>(argument));
    }

    /** One line for each call since the last time. */
    public static String take() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** Only a reference that the library has leaked can keep one of its texts alive. */
    public static boolean isAnyTextAlive() {
        System.gc();
        return texts.stream().anyMatch(text -> text.get() != null);
    }

    public static String fail() { throw new IllegalStateException(); }
}
