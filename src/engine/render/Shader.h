#pragma once

#include <string>

namespace brisken {

// A linked pair of GLSL ES 3.00 stages. Throws std::runtime_error when the driver refuses them.
class Shader {
public:
    // `defines` goes in front of both sources and chooses a variant.
    Shader(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned program;
};

}  // namespace brisken
