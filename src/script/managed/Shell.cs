// The shell's generic helpers, which a description cannot express.

using System;
using System.Collections.Generic;
using System.ComponentModel;
using Vantor;

partial class GfxLogicBrige {
    public List<Type> GetHotfixTypes() => new List<Type>(Array.ConvertAll(GetHotfixTypeObjects(), type => (Type)type));
}

partial class GfxUtils {
    /// <summary>Appends the first T of each descendant, each before its children.</summary>
    public static void GetComponentInChilds<T>(SceneObject parent, List<T> found) where T : Vantor.Component {
        foreach (Transform child in parent.Transform.Children) {
            T component = child.Owner.Get<T>();
            if (component) found.Add(component);
            GetComponentInChilds(child.Owner, found);
        }
    }
}

partial class AndroidFuction {
    public static void CallChannelMethod(string functionName, params object[] objs) =>
        Call(null, Target.Channel, "", functionName, objs);
    public static T CallChannelMethod<T>(string functionName, params object[] objs) =>
        (T)Call(typeof(T), Target.Channel, "", functionName, objs);
    public static T CallPluginMethod<T>(string pluginName, string functionName, params object[] objs) =>
        (T)Call(typeof(T), Target.Plugin, pluginName, functionName, objs);
    public static T CallVantorPlayerActivityMethod<T>(string functionName, params object[] objs) =>
        (T)Call(typeof(T), Target.Activity, "", functionName, objs);
}

partial class JsonData {
    public object this[string key] {
        get { return Get(key); }
        set { Set(key, value); }
    }
}

/// <summary>Lists as JSON objects whose one key is "Items".</summary>
public static class JsonHelper {
    public class Wrapper<T> {
        public T[] Items;
    }

    public static string ToJson<T>(IEnumerable<T> items, bool prettyPrint = false) {
        string text = Json.Write(new Wrapper<T> { Items = new List<T>(items).ToArray() });
        return prettyPrint ? Json.Indent(text) : text;
    }

    public static T[] FromJson<T>(string json) => Json.Read<Wrapper<T>>(json)?.Items;
}

namespace Brindle {

/// <summary>Objects of any class as JSON. One that is ISupportInitialize is told when it has been read.</summary>
public static class JsonHelper {
    public static string ToJson(object value) => Json.Write(value);
    public static T FromJson<T>(string json) => (T)FromJson(typeof(T), json);
    public static T Clone<T>(T value) => (T)FromJson(value.GetType(), ToJson(value));

    public static object FromJson(Type type, string json) {
        object value = Json.Read(type, json);
        (value as ISupportInitialize)?.EndInit();
        return value;
    }
}

}
