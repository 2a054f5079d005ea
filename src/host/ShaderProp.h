#pragma once

#include "engine/base/PropertyId.h"

// The shaders spell these so: "_FristLightmap" and "_FirstLightMap" are two properties.
// clang-format off
#define ORVALEN_SHADER_PROPERTIES(PROPERTY)                                                              \
    PROPERTY(FSampleStrength, "_fSampleStrength") PROPERTY(FSampleDist, "_fSampleDist")                  \
    PROPERTY(ColorMix, "_ColorMix") PROPERTY(Parameter, "_Parameter") PROPERTY(BlurSize, "_blurSize")    \
    PROPERTY(Amount, "_Amount") PROPERTY(GrayRange, "_GrayRange") PROPERTY(PowerX, "_PowerX")            \
    PROPERTY(PowerY, "_PowerY") PROPERTY(BlurSpread, "_BlurSpread") PROPERTY(Alpha, "_Alpha")            \
    PROPERTY(Value, "_Value") PROPERTY(GrayValue, "_GrayValue") PROPERTY(Point_X_Pos, "_Point_X_Pos")    \
    PROPERTY(Point_Y_Pos, "_Point_Y_Pos") PROPERTY(Radius, "_Radius")                                    \
    PROPERTY(TransparentRadius, "_TransparentRadius") PROPERTY(TextureWidth, "_TextureWidth")            \
    PROPERTY(TextureHeight, "_TextureHeight") PROPERTY(MainTex, "_MainTex")                              \
    PROPERTY(AccumOrig, "_AccumOrig") PROPERTY(ObjPosScale, "_ObjPosScale")                              \
    PROPERTY(FresnelSize, "_FresnelSize") PROPERTY(FresnelPower, "_FresnelPower")                        \
    PROPERTY(FresnelColor, "_FresnelColor") PROPERTY(ClipTex, "_ClipTex")                                \
    PROPERTY(BlurTex, "_BlurTex") PROPERTY(LutTex, "_LutTex") PROPERTY(GradTex, "_GradTex")              \
    PROPERTY(ShadowTex, "_ShadowTex") PROPERTY(ReflectionTex, "_ReflectionTex")                          \
    PROPERTY(FirstLightMap, "_FirstLightMap") PROPERTY(FristLightmap, "_FristLightmap")                  \
    PROPERTY(SecondLightMap, "_SecondLightMap") PROPERTY(SecondLightmap, "_SecondLightmap")              \
    PROPERTY(Bloom, "_Bloom") PROPERTY(RefractionTex, "_RefractionTex")                                  \
    PROPERTY(AlphaTex, "_AlphaTex") PROPERTY(GTex, "_GTex") PROPERTY(BumpMap, "_BumpMap")                \
    PROPERTY(ClipRange0, "_ClipRange0") PROPERTY(Drop1, "_Drop1") PROPERTY(Params1, "_Params1")          \
    PROPERTY(Params2, "_Params2") PROPERTY(Direction, "_Direction")                                      \
    PROPERTY(WaveScale4, "_WaveScale4") PROPERTY(Clip, "_Clip") PROPERTY(Reflection, "_Reflection")      \
    PROPERTY(Color, "_Color") PROPERTY(WaveSpeed, "WaveSpeed") PROPERTY(WaveScale, "_WaveScale")         \
    PROPERTY(WaveOffset, "_WaveOffset") PROPERTY(LightPower, "_LightPower") PROPERTY(MinX, "_MinX")      \
    PROPERTY(MinY, "_MinY") PROPERTY(MaxX, "_MaxX") PROPERTY(MaxY, "_MaxY")                              \
    PROPERTY(FixedViewDir, "_FixedViewDir") PROPERTY(TeamFixedViewDir, "_TeamFixedViewDir")              \
    PROPERTY(OutPower, "_OutPower") PROPERTY(GrayPow, "_GrayPow")                                        \
    PROPERTY(EyeBrowOffX, "_EyeBrowOffX") PROPERTY(EyeBrowOffY, "_EyeBrowOffY")                          \
    PROPERTY(EyeBrowScaleX, "_EyeBrowScaleX") PROPERTY(EyeBrowScaleY, "_EyeBrowScaleY")                  \
    PROPERTY(EyeBrowXLimitMin, "_EyeBrowXLimitMin") PROPERTY(EyeBrowXLimitMax, "_EyeBrowXLimitMax")      \
    PROPERTY(EyeBrowYLimitMin, "_EyeBrowYLimitMin") PROPERTY(EyeBrowYLimitMax, "_EyeBrowYLimitMax")      \
    PROPERTY(TattoOffX, "_TattoOffX") PROPERTY(TattoOffY, "_TattoOffY")                                  \
    PROPERTY(TattoScaleX, "_TattoScaleX") PROPERTY(TattoScaleY, "_TattoScaleY")                          \
    PROPERTY(TattoXLimitMin, "_TattoXLimitMin") PROPERTY(TattoXLimitMax, "_TattoXLimitMax")              \
    PROPERTY(TattoYLimitMin, "_TattoYLimitMin") PROPERTY(TattoYLimitMax, "_TattoYLimitMax")              \
    PROPERTY(LipOffX, "_LipOffX") PROPERTY(LipOffY, "_LipOffY")                                          \
    PROPERTY(LipXLimitMin, "_LipXLimitMin") PROPERTY(LipXLimitMax, "_LipXLimitMax")                      \
    PROPERTY(LipYLimitMin, "_LipYLimitMin") PROPERTY(LipYLimitMax, "_LipYLimitMax")                      \
    PROPERTY(EyeTex, "_EyeTex") PROPERTY(EyeOffX, "_EyeOffX") PROPERTY(EyeOffY, "_EyeOffY")              \
    PROPERTY(EyeScaleX, "_EyeScaleX") PROPERTY(EyeScaleY, "_EyeScaleY")                                  \
    PROPERTY(EyeXLimitMin, "_EyeXLimitMin") PROPERTY(EyeXLimitMax, "_EyeXLimitMax")                      \
    PROPERTY(EyeYLimitMin, "_EyeYLimitMin") PROPERTY(EyeYLimitMax, "_EyeYLimitMax")                      \
    PROPERTY(LightColor, "_LightColor") PROPERTY(node_11, "_node_11") PROPERTY(Dey1, "_Dey1")            \
    PROPERTY(RimbColor, "_RimbColor") PROPERTY(Discoloration, "_Discoloration")                          \
    PROPERTY(EyeBrowTex, "_EyeBrowTex") PROPERTY(TattoTex, "_TattoTex") PROPERTY(LipTex, "_LipTex")
// clang-format on

/// The ids of the shader properties that per-frame code sets, such as BlurSize(). Each is looked up once.
class ShaderProp {
public:
#define ORVALEN_SHADER_PROPERTY_ID(name, shaderName)          \
    static int name() {                                       \
        static const int id = vantor::PropertyId(shaderName); \
        return id;                                            \
    }
    ORVALEN_SHADER_PROPERTIES(ORVALEN_SHADER_PROPERTY_ID)
#undef ORVALEN_SHADER_PROPERTY_ID
};
