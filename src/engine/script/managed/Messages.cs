using System;
using System.Collections.Generic;
using System.Reflection;

namespace Vantor {

/// <summary>How a whole number travels: as int32 and its kin, as sint32, or as fixed32 and sfixed32.</summary>
public enum NumberFormat { Varint, ZigZag, Fixed }

/// <summary>Makes a field or a property part of its class's protocol-buffers form.</summary>
[AttributeUsage(AttributeTargets.Field | AttributeTargets.Property, Inherited = false)]
public sealed class FieldNumberAttribute : Attribute {
    public FieldNumberAttribute(int number) { Number = number; }

    public int Number { get; }
    public NumberFormat Format { get; set; }
    /// <summary>Writes repeated numbers as one run. Both forms are always read.</summary>
    public bool IsPacked { get; set; }
    /// <summary>Writes a number even when it is zero.</summary>
    public bool IsRequired { get; set; }
}

/// <summary>Tells the native serialiser what a message class holds. The numbers match Layout.h.</summary>
static class MessageLayout {
    enum Coding { Varint, ZigZag, Fixed, Bool, Text, Bytes, Message }
    enum Shape { Single, Array, List }

    const BindingFlags Own =
        BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly;

    /// <summary>A row for each numbered member, in the order of their numbers.</summary>
    static long[][] Describe(Type type) {
        if (!IsMessage(type)) throw new NotSupportedException(type + " cannot be a message");
        object fresh = Activator.CreateInstance(type, true);
        var rows = new SortedList<int, long[]>();
        for (Type level = type; level != null; level = level.BaseType) {
            foreach (MemberInfo member in level.GetMembers(Own)) {
                var mark = member.GetCustomAttribute<FieldNumberAttribute>(false);
                if (mark == null) continue;
                if (mark.Number < 1 || mark.Number >= 1 << 29 || rows.ContainsKey(mark.Number))
                    throw Unsupported(member, "its number is taken or out of range");
                rows.Add(mark.Number, Row(member, mark, fresh));
            }
        }
        return new List<long[]>(rows.Values).ToArray();
    }

    static long[] Row(MemberInfo member, FieldNumberAttribute mark, object fresh) {
        var property = member as PropertyInfo;
        if (property != null && (!property.CanRead || property.GetMethod.GetParameters().Length > 0))
            throw Unsupported(member, "it cannot be read");
        FieldInfo field = member as FieldInfo ?? BackingField(property);
        Type whole = field?.FieldType ?? property.PropertyType;
        Shape shape = ShapeOf(whole);
        if (field == null && !property.CanWrite && shape != Shape.List) throw Unsupported(member, "it has no setter");

        Type element = shape == Shape.Single ? whole : whole.GetElementType() ?? whole.GenericTypeArguments[0];
        TypeCode code = Type.GetTypeCode(element);
        bool isSigned = code == TypeCode.SByte || code == TypeCode.Int16 || code == TypeCode.Int32 || code == TypeCode.Int64;
        Coding? coding = CodingOf(element, mark.Format);
        if (coding == null) throw Unsupported(member, element + " has no wire form");
        if (coding == Coding.ZigZag && !isSigned) throw Unsupported(member, "only signed numbers zigzag");
        // A reader would take a zero that was left out for the initial value.
        bool keepsZero = mark.IsRequired || whole.IsValueType &&
            !Activator.CreateInstance(whole).Equals(field?.GetValue(fresh) ?? property.GetValue(fresh));

        return new long[] {
            mark.Number, (long)coding, (long)shape, isSigned ? 1 : 0, mark.IsPacked ? 1 : 0, keepsZero ? 1 : 0,
            (long)whole.TypeHandle.Value, (long)element.TypeHandle.Value,
            field == null ? 0 : (long)field.FieldHandle.Value, HandleOf(property?.GetMethod), HandleOf(property?.SetMethod),
        };
    }

    static long HandleOf(MethodInfo method) => method == null ? 0 : (long)method.MethodHandle.Value;

    /// <summary>Null unless the property is automatic and cannot be overridden.</summary>
    static FieldInfo BackingField(PropertyInfo property) =>
        property.GetMethod.IsVirtual && !property.GetMethod.IsFinal
            ? null : property.DeclaringType.GetField("<" + property.Name + ">k__BackingField", Own);

    static Shape ShapeOf(Type type) {
        if (type.IsArray && type.GetArrayRank() == 1 && type != typeof(byte[])) return Shape.Array;
        return type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>) ? Shape.List : Shape.Single;
    }

    static Coding? CodingOf(Type type, NumberFormat format) {
        TypeCode code = Type.GetTypeCode(type);
        if (code >= TypeCode.Char && code <= TypeCode.UInt64) return (Coding)format;
        if (code == TypeCode.Single || code == TypeCode.Double) return Coding.Fixed;
        if (code == TypeCode.Boolean) return Coding.Bool;
        if (code == TypeCode.String) return Coding.Text;
        if (type == typeof(byte[])) return Coding.Bytes;
        return IsMessage(type) ? Coding.Message : (Coding?)null;
    }

    static bool IsMessage(Type type) =>
        type.IsClass && !type.IsAbstract && !type.IsArray && type.Assembly != typeof(object).Assembly &&
        !typeof(Wrapper).IsAssignableFrom(type) && !typeof(System.Collections.ICollection).IsAssignableFrom(type);

    static Exception Unsupported(MemberInfo member, string why) =>
        new NotSupportedException(member.DeclaringType + "." + member.Name + " cannot be a message field: " + why);
}

}
