#include "host/ShaderProp.h"

#include "engine/meta/Type.h"

#define ORVALEN_SHADER_PROPERTY_GETTER(name, shaderName) type.Property(#name, &ShaderProp::name);

VANTOR_TYPE(ShaderProp,
            [](vantor::Type<ShaderProp>& type) { ORVALEN_SHADER_PROPERTIES(ORVALEN_SHADER_PROPERTY_GETTER) });
