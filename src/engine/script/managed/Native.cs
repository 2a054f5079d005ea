using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.ExceptionServices;

namespace Vantor {

/// <summary>An error on the native side of a call.</summary>
public class NativeException : Exception {
    public NativeException() { }
    public NativeException(string message) : base(message) { }
}

/// <summary>A native object that is missing or has been destroyed was used.</summary>
public class MissingObjectException : NativeException {
    public MissingObjectException() { }
    public MissingObjectException(string message) : base(message) { }
}

/// <summary>The border with native code. The numbered calls are generated.</summary>
static unsafe partial class Native {
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern bool IsAlive(Wrapper wrapper);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object Wrap(long id);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Release(long record);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern int FirstEntry(Type type);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object CallCallback(Record callback, object[] all);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern int ListCount(Record list);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object ListGet(Record list, int index);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void ListSet(Record list, int index, object value);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void ListShorten(Record list, int count);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern int MapCount(Record map);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object MapFind(Record map, object key, out bool isFound);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void MapSet(Record map, object key, object value);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern bool MapRemove(Record map, object key);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void MapClear(Record map);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object[] MapPairs(Record map);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object ParseJson(string text);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern string WriteJson(object value);
    [MethodImpl(MethodImplOptions.InternalCall)] internal static extern string IndentJson(string text);

    // Native code calls the rest by name.

    static string GetFingerprint() => Fingerprint;
    static void WriteConsoleAsUtf8() { Console.OutputEncoding = new System.Text.UTF8Encoding(false); }
    static bool AreEqual(object a, object b) => a.Equals(b);
    static bool Holds(Until until) => until.condition();
    static Type[] TypesOf(Assembly library) => library.GetTypes();
    static Type NativeListOf(Type element) => typeof(NativeList<>).MakeGenericType(element);
    static Type NativeDictionaryOf(Type key, Type element) => typeof(NativeDictionary<,>).MakeGenericType(key, element);
    static object MakeObject(Type type) => Unwrapped(() => Activator.CreateInstance(type, true));
    static object CallByReflection(MethodInfo method, object self, object[] all) => Unwrapped(() => method.Invoke(self, all));

    static object Unwrapped(Func<object> call) {
        try {
            return call();
        } catch (TargetInvocationException error) {
            ExceptionDispatchInfo.Capture(error.InnerException).Throw();
            throw;
        }
    }

    /// <summary>A list of the elements, or a dictionary of them as keys and values in turn.</summary>
    static object MakeCollection(Type type, object[] elements) {
        if (type.IsArray) {
            Array array = Array.CreateInstance(type.GetElementType(), elements.Length);
            Array.Copy(elements, array, elements.Length);
            return array;
        }
        object collection = Activator.CreateInstance(type);
        if (collection is IDictionary map) {
            for (int i = 0; i < elements.Length; i += 2) map[elements[i]] = elements[i + 1];
        } else {
            Refill(collection, elements);
        }
        return collection;
    }

    static object[] ElementsOf(object collection) {
        if (collection is INativeDictionary view) return view.Pairs();
        var elements = new ArrayList();
        if (collection is IDictionary map) {
            foreach (DictionaryEntry entry in map) elements.AddRange(new[] { entry.Key, entry.Value });
        } else if (DictionaryOf(collection) is Type dictionary) {
            return (object[])Generic("PairsOf", dictionary, collection);
        } else {
            foreach (object element in (IEnumerable)collection) elements.Add(element);
        }
        return elements.ToArray();
    }

    static void Refill(object target, object[] elements) {
        if (target is Array array) {
            Array.Copy(elements, array, Math.Min(elements.Length, array.Length));
        } else if (target is INativeList view) {
            view.Assign(elements);
        } else if (target is IList list) {
            list.Clear();
            foreach (object element in elements) list.Add(element);
        } else {
            Generic("RefillDictionary", DictionaryOf(target), target, elements);
        }
    }

    /// <summary>The IDictionary&lt;K, V&gt; that the collection is, or null.</summary>
    static Type DictionaryOf(object collection) {
        if (collection is IList || collection is INativeList) return null;
        return Array.Find(collection.GetType().GetInterfaces(),
            type => type.IsGenericType && type.GetGenericTypeDefinition() == typeof(IDictionary<,>));
    }

    /// <summary>Calls the generic method of that name below with the key and element types of `dictionary`.</summary>
    static object Generic(string name, Type dictionary, params object[] arguments) {
        MethodInfo method = typeof(Native).GetMethod(name, BindingFlags.NonPublic | BindingFlags.Static);
        return Unwrapped(() => method.MakeGenericMethod(dictionary.GetGenericArguments()).Invoke(null, arguments));
    }

    static object[] PairsOf<K, V>(IDictionary<K, V> map) {
        var pairs = new ArrayList();
        foreach (var pair in map) pairs.AddRange(new object[] { pair.Key, pair.Value });
        return pairs.ToArray();
    }

    static object RefillDictionary<K, V>(IDictionary<K, V> map, object[] pairs) {
        map.Clear();
        for (int i = 0; i < pairs.Length; i += 2) map[(K)pairs[i]] = (V)pairs[i + 1];
        return null;
    }

    static Delegate MakeDelegate(Type type, NativeCallback callback) {
        MethodInfo invoke = type.GetMethod("Invoke");
        Type[] types = Array.ConvertAll(invoke.GetParameters(), parameter => parameter.ParameterType);
        string name = (invoke.ReturnType == typeof(void) ? "Call" : "Ask") + types.Length;
        if (invoke.ReturnType != typeof(void)) {
            Array.Resize(ref types, types.Length + 1);
            types[types.Length - 1] = invoke.ReturnType;
        }
        MethodInfo method = typeof(NativeCallback).GetMethod(name);
        return Delegate.CreateDelegate(type, callback, types.Length > 0 ? method.MakeGenericMethod(types) : method);
    }

    static object NativeCallbackOf(Delegate function) =>
        function.Target is NativeCallback && function.GetInvocationList().Length == 1 ? function.Target : null;
}

}
