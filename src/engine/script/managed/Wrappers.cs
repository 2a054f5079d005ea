using System;
using System.Collections;
using System.Collections.Generic;

namespace Vantor {

/// <summary>Marks the constructors that leave a wrapper for native code to bind.</summary>
struct Unbound { }

/// <summary>An engine object. Once it is destroyed it equals null, and using it throws.</summary>
public abstract class Wrapper {
    long id;  // Native code reads and writes this as the first field.

    internal Wrapper(Unbound unbound) { }
    internal static long IdOf(Wrapper wrapper) => (object)wrapper == null ? 0 : wrapper.id;

    public static implicit operator bool(Wrapper wrapper) => (object)wrapper != null && Native.IsAlive(wrapper);
    public static bool operator ==(Wrapper a, Wrapper b) =>
        (object)a == null ? !b : (object)b == null ? !a : a.id == b.id;
    public static bool operator !=(Wrapper a, Wrapper b) => !(a == b);
    public override bool Equals(object other) => other is Wrapper && id == IdOf((Wrapper)other);
    public override int GetHashCode() => id.GetHashCode();
}

/// <summary>Any other native instance, which lives at least as long as this does.</summary>
public abstract class Record {
    long record;  // Native code reads and writes this as the first field.

    internal Record(Unbound unbound) { }
    ~Record() {
        if (record != 0) Native.Release(record);
    }
}

interface INativeList {
    void Assign(object[] elements);
}

/// <summary>A list that lies in native code: what is done to it is done there.</summary>
public sealed class NativeList<T> : Record, IList<T>, INativeList {
    readonly List<T> own;  // Set only on its way to being assigned to a native list.

    NativeList(IEnumerable<T> elements) : base(default(Unbound)) { own = new List<T>(elements); }

    public static implicit operator NativeList<T>(List<T> list) => list == null ? null : new NativeList<T>(list);
    public static implicit operator NativeList<T>(T[] array) => array == null ? null : new NativeList<T>(array);
    // Explicit, so that writes to the copy are not taken for writes to the native list.
    public static explicit operator List<T>(NativeList<T> list) => list == null ? null : new List<T>(list);

    public int Count => own != null ? own.Count : Native.ListCount(this);
    public bool IsReadOnly => false;

    public T this[int index] {
        get { return own != null ? own[index] : (T)Native.ListGet(this, Checked(index, Count - 1)); }
        set { Put(Checked(index, Count - 1), value); }
    }

    public void Add(T element) => Put(Count, element);
    public void Clear() => Shorten(0);
    public bool Contains(T element) => IndexOf(element) >= 0;

    public int IndexOf(T element) {
        for (int i = 0; i < Count; ++i) {
            if (EqualityComparer<T>.Default.Equals(this[i], element)) return i;
        }
        return -1;
    }

    public void Insert(int index, T element) {
        Checked(index, Count);
        for (int i = Count; i > index; --i) Put(i, this[i - 1]);
        Put(index, element);
    }

    public void RemoveAt(int index) {
        for (int i = Checked(index, Count - 1); i < Count - 1; ++i) Put(i, this[i + 1]);
        Shorten(Count - 1);
    }

    public bool Remove(T element) {
        int index = IndexOf(element);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    public void CopyTo(T[] array, int index) {
        foreach (T element in this) array[index++] = element;
    }

    public IEnumerator<T> GetEnumerator() {
        for (int i = 0; i < Count; ++i) yield return this[i];
    }
    IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();

    void INativeList.Assign(object[] elements) {
        Clear();
        foreach (object element in elements) Add((T)element);
    }

    static int Checked(int index, int last) {
        if (index < 0 || index > last) throw new ArgumentOutOfRangeException("index");
        return index;
    }

    void Put(int index, T element) {
        if (own == null) Native.ListSet(this, index, element);
        else if (index == own.Count) own.Add(element);
        else own[index] = element;
    }

    void Shorten(int count) {
        if (own == null) Native.ListShorten(this, count);
        else own.RemoveRange(count, own.Count - count);
    }
}

interface INativeDictionary {
    /// <summary>Keys and elements in turn.</summary>
    object[] Pairs();
}

/// <summary>A dictionary that lies in native code: what is done to it is done there.</summary>
public sealed class NativeDictionary<K, V> : Record, IDictionary<K, V>, INativeDictionary {
    readonly Dictionary<K, V> own;  // Set only on its way to being assigned to a native dictionary.

    NativeDictionary(IDictionary<K, V> pairs) : base(default(Unbound)) { own = new Dictionary<K, V>(pairs); }

    public static implicit operator NativeDictionary<K, V>(Dictionary<K, V> pairs) =>
        pairs == null ? null : new NativeDictionary<K, V>(pairs);
    // Explicit, so that writes to the copy are not taken for writes to the native dictionary.
    public static explicit operator Dictionary<K, V>(NativeDictionary<K, V> pairs) =>
        pairs == null ? null : new Dictionary<K, V>(pairs);

    public int Count => own != null ? own.Count : Native.MapCount(this);
    public bool IsReadOnly => false;

    public V this[K key] {
        get {
            V value;
            if (!TryGetValue(key, out value)) throw new KeyNotFoundException($"The key {key} is not in the dictionary.");
            return value;
        }
        set {
            if (own != null) own[Checked(key)] = value;
            else Native.MapSet(this, Checked(key), value);
        }
    }

    public bool TryGetValue(K key, out V value) {
        if (own != null) return own.TryGetValue(Checked(key), out value);
        bool isFound;
        object element = Native.MapFind(this, Checked(key), out isFound);
        value = isFound ? (V)element : default(V);
        return isFound;
    }

    public bool ContainsKey(K key) {
        V value;
        return TryGetValue(key, out value);
    }

    public void Add(K key, V value) {
        if (ContainsKey(key)) throw new ArgumentException($"The key {key} is in the dictionary already.", "key");
        this[key] = value;
    }

    public bool Remove(K key) => own != null ? own.Remove(Checked(key)) : Native.MapRemove(this, Checked(key));

    public void Clear() {
        if (own != null) own.Clear();
        else Native.MapClear(this);
    }

    // Copies, as the enumeration is, which cannot be changed.
    public ICollection<K> Keys => Snapshot().ConvertAll(pair => pair.Key).AsReadOnly();
    public ICollection<V> Values => Snapshot().ConvertAll(pair => pair.Value).AsReadOnly();

    void ICollection<KeyValuePair<K, V>>.Add(KeyValuePair<K, V> pair) => Add(pair.Key, pair.Value);

    bool ICollection<KeyValuePair<K, V>>.Contains(KeyValuePair<K, V> pair) {
        V value;
        return TryGetValue(pair.Key, out value) && EqualityComparer<V>.Default.Equals(value, pair.Value);
    }

    bool ICollection<KeyValuePair<K, V>>.Remove(KeyValuePair<K, V> pair) =>
        ((ICollection<KeyValuePair<K, V>>)this).Contains(pair) && Remove(pair.Key);

    public void CopyTo(KeyValuePair<K, V>[] array, int index) {
        foreach (var pair in Snapshot()) array[index++] = pair;
    }

    // What it holds as the enumeration starts, so that the loop may change it.
    public IEnumerator<KeyValuePair<K, V>> GetEnumerator() => Snapshot().GetEnumerator();
    IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();

    object[] INativeDictionary.Pairs() {
        if (own == null) return Native.MapPairs(this);
        var pairs = new List<object>();
        foreach (var pair in own) pairs.AddRange(new object[] { pair.Key, pair.Value });
        return pairs.ToArray();
    }

    List<KeyValuePair<K, V>> Snapshot() {
        object[] pairs = ((INativeDictionary)this).Pairs();
        var all = new List<KeyValuePair<K, V>>(pairs.Length / 2);
        for (int i = 0; i < pairs.Length; i += 2) all.Add(new KeyValuePair<K, V>((K)pairs[i], (V)pairs[i + 1]));
        return all;
    }

    static K Checked(K key) {
        if (key == null) throw new ArgumentNullException("key");
        return key;
    }
}

/// <summary>A native routine. Start it on a component, or yield it from another routine.</summary>
sealed class NativeRoutine : Record, IEnumerator {
    bool wasYielded;

    NativeRoutine() : base(default(Unbound)) { }

    // Stepping it by hand yields it once, as a whole.
    public object Current => this;
    public bool MoveNext() => !wasYielded && (wasYielded = true);
    public void Reset() { throw new NotSupportedException("a routine runs only once"); }
}

/// <summary>The target of a delegate that stands for a native callback.</summary>
sealed class NativeCallback : Record {
    NativeCallback() : base(default(Unbound)) { }

    object Run(params object[] all) => Native.CallCallback(this, all);

    public void Call0() => Run();
    public void Call1<A>(A a) => Run(new object[] { a });
    public void Call2<A, B>(A a, B b) => Run(a, b);
    public void Call3<A, B, C>(A a, B b, C c) => Run(a, b, c);
    public void Call4<A, B, C, D>(A a, B b, C c, D d) => Run(a, b, c, d);
    public void Call5<A, B, C, D, E>(A a, B b, C c, D d, E e) => Run(a, b, c, d, e);
    public void Call6<A, B, C, D, E, F>(A a, B b, C c, D d, E e, F f) => Run(a, b, c, d, e, f);
    public void Call7<A, B, C, D, E, F, G>(A a, B b, C c, D d, E e, F f, G g) => Run(a, b, c, d, e, f, g);
    public R Ask0<R>() => (R)Run();
    public R Ask1<A, R>(A a) => (R)Run(new object[] { a });
    public R Ask2<A, B, R>(A a, B b) => (R)Run(a, b);
    public R Ask3<A, B, C, R>(A a, B b, C c) => (R)Run(a, b, c);
}

}
