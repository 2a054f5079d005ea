using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;

namespace Vantor {

/// <summary>
/// JSON for the script's own classes, by the names of their public fields and properties. A member
/// that the text lacks keeps its default, and one that the class lacks is ignored.
/// </summary>
public static class Json {
    const int DeepestNesting = 100;

    public static T Read<T>(string text) => (T)Read(typeof(T), text);
    public static T Read<T>(TextReader reader) => Read<T>(reader.ReadToEnd());
    public static object Read(Type type, string text) => Build(type, Parse(text));

    /// <summary>As dictionaries by name, arrays of objects, texts, numbers, bools and nulls.</summary>
    public static object Parse(string text) => Native.ParseJson(text);

    public static string Write(object value) => Write(value, 0);
    public static string Indent(string text) => Native.IndentJson(text);

    static object Build(Type type, object tree) {
        if (tree == null && type.IsValueType && Nullable.GetUnderlyingType(type) == null) throw Mismatch(type);
        type = Nullable.GetUnderlyingType(type) ?? type;
        if (tree == null || type == typeof(object)) return tree;
        if (tree is object[] elements) return BuildList(type, elements);
        if (tree is Dictionary<string, object> members) return BuildObject(type, members);
        if (type.IsEnum) return Enum.Parse(type, tree.ToString());

        bool isFraction = type == typeof(float) || type == typeof(double) || type == typeof(decimal);
        bool fits = tree is string || tree is bool ? type == tree.GetType()
                                                   : isFraction || (type.IsPrimitive && type != typeof(bool) && !(tree is double));
        if (!fits) throw Mismatch(type);
        return Convert.ChangeType(tree, type, CultureInfo.InvariantCulture);
    }

    static object BuildList(Type type, object[] elements) {
        if (type.IsArray) {
            Array array = Array.CreateInstance(type.GetElementType(), elements.Length);
            for (int i = 0; i < elements.Length; ++i) array.SetValue(Build(type.GetElementType(), elements[i]), i);
            return array;
        }
        if (!type.IsGenericType || !typeof(IList).IsAssignableFrom(type)) throw Mismatch(type);
        var list = (IList)Activator.CreateInstance(type);
        foreach (object element in elements) list.Add(Build(type.GetGenericArguments()[0], element));
        return list;
    }

    static object BuildObject(Type type, Dictionary<string, object> members) {
        if (type.IsPrimitive || type.IsEnum || type == typeof(string) || typeof(IList).IsAssignableFrom(type)) throw Mismatch(type);
        object made = Activator.CreateInstance(type, true);
        foreach (var member in members) {
            if (made is IDictionary map) {
                Type[] types = type.GetGenericArguments();
                map[Convert.ChangeType(member.Key, types[0], CultureInfo.InvariantCulture)] = Build(types[1], member.Value);
                continue;
            }
            FieldInfo field = type.GetField(member.Key, BindingFlags.Public | BindingFlags.Instance);
            PropertyInfo property = type.GetProperty(member.Key, BindingFlags.Public | BindingFlags.Instance);
            if (field != null) field.SetValue(made, Build(field.FieldType, member.Value));
            else if (property != null && property.CanWrite) property.SetValue(made, Build(property.PropertyType, member.Value));
        }
        return made;
    }

    static Exception Mismatch(Type type) => new FormatException("the JSON text has no " + type.Name + " where one is expected");

    static string Write(object value, int depth) {
        if (++depth > DeepestNesting) throw new FormatException("a " + value.GetType().Name + " contains itself");
        if (value is Enum) value = Convert.ToInt64(value);
        if (value is char) value = value.ToString();
        if (value is decimal) value = Convert.ToDouble(value);
        string native = Native.WriteJson(value);
        if (native != null) return native;

        var pieces = new List<string>();
        Action<object, object> addMember = (name, member) =>
            pieces.Add(Native.WriteJson(Convert.ToString(name, CultureInfo.InvariantCulture)) + ":" + Write(member, depth));
        if (value is IDictionary map) {
            foreach (DictionaryEntry entry in map) addMember(entry.Key, entry.Value);
        } else if (value is IEnumerable list) {
            foreach (object element in list) pieces.Add(Write(element, depth));
            return "[" + string.Join(",", pieces) + "]";
        } else {
            Type type = value.GetType();
            foreach (FieldInfo field in type.GetFields(BindingFlags.Public | BindingFlags.Instance)) {
                addMember(field.Name, field.GetValue(value));
            }
            foreach (PropertyInfo property in type.GetProperties(BindingFlags.Public | BindingFlags.Instance)) {
                if (property.CanRead && property.GetIndexParameters().Length == 0) addMember(property.Name, property.GetValue(value));
            }
        }
        return "{" + string.Join(",", pieces) + "}";
    }
}

}
