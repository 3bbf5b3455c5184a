/*
 * Builds a shader program from source files when it is first asked for, and keeps it by name until
 * the library is destroyed. Failures to read, compile or link are logged, not thrown, and a failed
 * link reaches the caller as program 0.
 */
#include "engine/backend/shader_library.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace {

constexpr std::string_view default_shader = "plain";
constexpr GLsizei longest_report = 1024;

std::string read_source(const std::filesystem::path& file) {
    std::ostringstream text;
    // Inserting no characters sets the stream's fail bit, so an empty file is logged like a
    // missing one, and both give an empty string.
    if (!(text << std::ifstream(file).rdbuf())) log_line("Cannot read {}", file.string());
    return text.str();
}

void attach_stage(GLuint program, GLenum kind, const std::string& source, std::string_view name) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, longest_report> report{};
        glGetShaderInfoLog(stage, longest_report, nullptr, report.data());
        log_line("Shader {} does not compile: {}", name, report.data());
    }
    // A stage that didn't compile is attached too; the link then fails and build() returns 0.
    glAttachShader(program, stage);
    // The stage is only marked here, and goes when the program it is attached to is deleted.
    glDeleteShader(stage);
}

}  // namespace

ShaderLibrary::~ShaderLibrary() {
    for (const auto& [name, id] : programs) glDeleteProgram(id);
}

GLuint ShaderLibrary::program(Shader shader) {
    const std::string_view name = shader.name ? shader.name : default_shader;
    auto found = programs.find(name);
    // A 0 is kept as well, so a broken shader is built and logged only once.
    if (found == programs.end()) found = programs.emplace(name, build(name)).first;
    return found->second;
}

GLuint ShaderLibrary::build(std::string_view name) const {
    // The #line makes error reports count from the start of the .frag file instead of common.glsl.
    const std::string fragment = fmt::format("{}#line 1\n{}", read_source(folder / "common.glsl"),
                                             read_source(folder / fmt::format("{}.frag", name)));
    const GLuint id = glCreateProgram();
    attach_stage(id, GL_VERTEX_SHADER, read_source(folder / "quad.vert"), name);
    attach_stage(id, GL_FRAGMENT_SHADER, fragment, name);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return id;

    std::array<char, longest_report> report{};
    glGetProgramInfoLog(id, longest_report, nullptr, report.data());
    log_line("Shader {} does not link: {}", name, report.data());
    glDeleteProgram(id);
    return 0;
}
