// The arithmetic that scripts do most is done here, without a call into native code. It follows
// engine/math step by step; the casts keep each step in single precision, as it is there.

using System;

namespace Vantor {

partial struct Vector2 : IEquatable<Vector2> {
    public static Vector2 Zero => new Vector2(0, 0);
    public static Vector2 One => new Vector2(1, 1);

    public float SquaredLength => Dot(this, this);
    public float Length => (float)Math.Sqrt(SquaredLength);
    public Vector2 Normalized => Length > Vector3.TinyLength ? this / Length : Zero;

    public static float Dot(Vector2 a, Vector2 b) => (float)(a.x * b.x) + (float)(a.y * b.y);
    public static float Distance(Vector2 a, Vector2 b) => (a - b).Length;

    public static Vector2 operator +(Vector2 a, Vector2 b) { a.x += b.x; a.y += b.y; return a; }
    public static Vector2 operator -(Vector2 a, Vector2 b) { a.x -= b.x; a.y -= b.y; return a; }
    public static Vector2 operator *(Vector2 a, float factor) { a.x *= factor; a.y *= factor; return a; }
    public static Vector2 operator /(Vector2 a, float divisor) { a.x /= divisor; a.y /= divisor; return a; }
    public static Vector2 operator *(float factor, Vector2 a) => a * factor;
    public static Vector2 operator -(Vector2 a) => a * -1;
    public static bool operator ==(Vector2 a, Vector2 b) => a.x == b.x && a.y == b.y;
    public static bool operator !=(Vector2 a, Vector2 b) => !(a == b);
    public static implicit operator Vector3(Vector2 a) => new Vector3(a.x, a.y, 0);
    public static implicit operator Vector2(Vector3 a) => new Vector2(a.x, a.y);

    public bool Equals(Vector2 other) => this == other;
    public override bool Equals(object other) => other is Vector2 && this == (Vector2)other;
    public override int GetHashCode() => ((Vector3)this).GetHashCode();
    public override string ToString() => FormattableString.Invariant($"({x}, {y})");
}

partial struct Vector3 : IEquatable<Vector3> {
    internal const float TinyLength = 1e-5f;

    public Vector3(float x, float y) : this(x, y, 0) { }

    public static Vector3 Zero => new Vector3(0, 0, 0);
    public static Vector3 One => new Vector3(1, 1, 1);
    public static Vector3 Up => new Vector3(0, 1, 0);
    public static Vector3 Down => new Vector3(0, -1, 0);
    public static Vector3 Left => new Vector3(-1, 0, 0);
    public static Vector3 Right => new Vector3(1, 0, 0);
    public static Vector3 Forward => new Vector3(0, 0, 1);
    public static Vector3 Back => new Vector3(0, 0, -1);

    public float SquaredLength => Dot(this, this);
    public float Length => (float)Math.Sqrt(SquaredLength);
    public Vector3 Normalized => Normalize(this);

    public static Vector3 Normalize(Vector3 a) {
        float length = a.Length;
        return length > TinyLength ? a / length : Zero;
    }
    public static float Dot(Vector3 a, Vector3 b) => (float)((float)(a.x * b.x) + (float)(a.y * b.y)) + (float)(a.z * b.z);
    public static Vector3 Cross(Vector3 a, Vector3 b) => new Vector3(
        (float)(a.y * b.z) - (float)(a.z * b.y),
        (float)(a.z * b.x) - (float)(a.x * b.z),
        (float)(a.x * b.y) - (float)(a.y * b.x));
    public static float Distance(Vector3 a, Vector3 b) => (a - b).Length;
    public static Vector3 Lerp(Vector3 a, Vector3 b, float t) => a + (b - a) * (t < 0 ? 0 : t > 1 ? 1 : t);

    public static Vector3 operator +(Vector3 a, Vector3 b) { a.x += b.x; a.y += b.y; a.z += b.z; return a; }
    public static Vector3 operator -(Vector3 a, Vector3 b) { a.x -= b.x; a.y -= b.y; a.z -= b.z; return a; }
    public static Vector3 operator *(Vector3 a, float factor) { a.x *= factor; a.y *= factor; a.z *= factor; return a; }
    public static Vector3 operator /(Vector3 a, float divisor) { a.x /= divisor; a.y /= divisor; a.z /= divisor; return a; }
    public static Vector3 operator *(float factor, Vector3 a) => a * factor;
    public static Vector3 operator -(Vector3 a) => a * -1;
    public static bool operator ==(Vector3 a, Vector3 b) => a.x == b.x && a.y == b.y && a.z == b.z;
    public static bool operator !=(Vector3 a, Vector3 b) => !(a == b);

    public bool Equals(Vector3 other) => this == other;
    public override bool Equals(object other) => other is Vector3 && this == (Vector3)other;
    public override int GetHashCode() => (x.GetHashCode() * 31 + y.GetHashCode()) * 31 + z.GetHashCode();
    public override string ToString() => FormattableString.Invariant($"({x}, {y}, {z})");
}

partial struct Quaternion : IEquatable<Quaternion> {
    public static Quaternion Identity => new Quaternion(0, 0, 0, 1);

    public static float Dot(Quaternion a, Quaternion b) => Vector3.Dot(a.Axis, b.Axis) + (float)(a.w * b.w);

    public static Quaternion operator *(Quaternion a, Quaternion b) => a.After(b);
    public static Vector3 operator *(Quaternion rotation, Vector3 a) => rotation.Rotate(a);
    public static bool operator ==(Quaternion a, Quaternion b) => a.Axis == b.Axis && a.w == b.w;
    public static bool operator !=(Quaternion a, Quaternion b) => !(a == b);

    public bool Equals(Quaternion other) => this == other;
    public override bool Equals(object other) => other is Quaternion && this == (Quaternion)other;
    public override int GetHashCode() => Axis.GetHashCode() * 31 + w.GetHashCode();
    public override string ToString() => FormattableString.Invariant($"({x}, {y}, {z}, {w})");

    Vector3 Axis => new Vector3(x, y, z);
}

}
