// What the engine's classes offer the script beyond their descriptions: C#'s own conveniences.

using System;
using System.Collections.Generic;
using System.Diagnostics;

namespace Vantor {

partial class Object {
    public override string ToString() => this ? Name + " (" + GetType().Name + ")" : "null";
}

partial class SceneObject {
    public T Add<T>() where T : Component => (T)AddOfType(typeof(T));
    public T Get<T>() where T : Component => (T)GetOfType(typeof(T));
    public T GetOrAdd<T>() where T : Component => Get<T>() ?? Add<T>();

    public T GetInParents<T>() where T : Component {
        Transform parent = Transform.Parent;
        return Get<T>() ?? (parent ? parent.Owner.GetInParents<T>() : null);
    }

    public T GetInChildren<T>(bool includeInactive = false) where T : Component {
        List<T> all = GetAllInChildren<T>(includeInactive);
        return all.Count > 0 ? all[0] : null;
    }

    /// <summary>Depth first, beginning with this object's own.</summary>
    public List<T> GetAllInChildren<T>(bool includeInactive = false) where T : Component {
        var all = new List<T>();
        foreach (Component component in Components) {
            if (component is T) all.Add((T)component);
        }
        foreach (Transform child in Transform.Children) {
            if (includeInactive || child.Owner.IsActiveSelf) all.AddRange(child.Owner.GetAllInChildren<T>(includeInactive));
        }
        return all;
    }
}

partial class BuiltIn {
    public static T Load<T>(string path) where T : Object => (T)LoadOfType(path, typeof(T));
}

/// <summary>
/// Makes a routine wait until the condition holds, testing it once a frame. It lies wholly in the script:
/// a condition often reaches the routine that waits and so this wait, and were native code to hold it, the
/// two would keep each other alive.
/// </summary>
public sealed class Until {
    internal readonly Func<bool> condition;

    public Until(Func<bool> condition) { this.condition = condition; }
}

partial class Log {
    static bool tracesCalls;

    public static void Info(object message) =>
        Write(LogLevel.Info, TextOf(message) + (tracesCalls ? "\n" + new StackTrace(1, true) : ""));
    public static void Warning(object message) => Write(LogLevel.Warning, TextOf(message));
    public static void Error(object message) => Write(LogLevel.Error, TextOf(message));

    static string TextOf(object message) => message?.ToString() ?? "null";
    static void TraceCalls() { tracesCalls = true; }
}

}
