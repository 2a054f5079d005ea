// The script's side of game-server messages: what its classes derive from, and the generic helpers.

using System;
using Vantor;

public interface IResponse {
    int RpcId { get; set; }
}

/// <summary>A reply overrides RpcId to give it a field number.</summary>
public class ResponseMessage : IResponse {
    public virtual int RpcId { get; set; }
}

[AttributeUsage(AttributeTargets.Class)]
public class MessageAttribute : Attribute {
    public MessageAttribute(ushort opcode) { Opcode = opcode; }

    public ushort Opcode { get; set; }
}

public struct MessageInfo {
    public MessageInfo(ushort opcode, object message) {
        Opcode = opcode;
        Message = message;
    }

    public ushort Opcode { get; set; }
    public object Message { get; set; }
}

public interface IMessagePacker {
    byte[] SerializeToByteArray(object obj);
    string SerializeToText(object obj);
    object DeserializeFrom(Type type, byte[] bytes);
    object DeserializeFrom(Type type, byte[] bytes, int index, int count);
    T DeserializeFrom<T>(byte[] bytes);
    T DeserializeFrom<T>(byte[] bytes, int index, int count);
    T DeserializeFrom<T>(string text);
    object DeserializeFrom(Type type, string text);
}

/// <summary>Bytes are protocol buffers, and texts are JSON.</summary>
public class ProtobufPacker : IMessagePacker {
    public byte[] SerializeToByteArray(object obj) => ProtobufHelper.ToBytes(obj);
    public string SerializeToText(object obj) => Brindle.JsonHelper.ToJson(obj);
    public object DeserializeFrom(Type type, byte[] bytes) => ProtobufHelper.FromBytes(type, bytes);
    public object DeserializeFrom(Type type, byte[] bytes, int index, int count) =>
        ProtobufHelper.FromBytes(type, bytes, index, count);
    public T DeserializeFrom<T>(byte[] bytes) => ProtobufHelper.FromBytes<T>(bytes);
    public T DeserializeFrom<T>(byte[] bytes, int index, int count) => ProtobufHelper.FromBytes<T>(bytes, index, count);
    public T DeserializeFrom<T>(string text) => Brindle.JsonHelper.FromJson<T>(text);
    public object DeserializeFrom(Type type, string text) => Brindle.JsonHelper.FromJson(type, text);
}

/// <summary>Message bodies without an id.</summary>
public static class ProtobufHelper {
    public static byte[] ToBytes(object message) => MessageSerialiser.ToBytes(message);
    public static object FromBytes(Type type, byte[] bytes) => FromBytes(type, bytes, 0, bytes.Length);
    public static object FromBytes(Type type, byte[] bytes, int index, int length) =>
        MessageSerialiser.FromBytes(type, Range(bytes, index, length));
    public static T FromBytes<T>(byte[] bytes) => (T)FromBytes(typeof(T), bytes);
    public static T FromBytes<T>(byte[] bytes, int index, int length) => (T)FromBytes(typeof(T), bytes, index, length);

    internal static byte[] Range(byte[] bytes, int index, int length) =>
        index == 0 && length == bytes.Length ? bytes : new ArraySegment<byte>(bytes, index, length).ToArray();
}

partial class ProtoNetSerializeHelper {
    /// <summary>The unit in vecBuff, or in a new array when that is too short. Null when there is none.</summary>
    public static byte[] Encode(object msg, byte[] vecBuff, out int nLen) {
        byte[] unit = EncodeAsRealType(msg);
        nLen = unit.Length;
        if (nLen == 0) return null;
        if (vecBuff == null || vecBuff.Length < nLen) return unit;
        unit.CopyTo(vecBuff, 0);
        return vecBuff;
    }

    public static byte[] Encode(object msg) {
        byte[] unit = EncodeAsOwnType(msg);
        return unit.Length > 0 ? unit : null;
    }

    public static object Decode(byte[] msgbuf, int nLen) => DecodeUnit(ProtobufHelper.Range(msgbuf, 0, nLen));
}
