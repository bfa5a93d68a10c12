// FieldContext: what a field reader may ask of the scene loader while it reads one field: objects
// by name, asset ids by name, and a way to fail with the file, object and field named.
#pragma once
#include <string>

namespace nk {

class Object;

class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual Object* findObject(const std::string& name) = 0;
    virtual int spriteId(const std::string& name) = 0;  // fails when there is no such sprite
    virtual int clipId(const std::string& name) = 0;    // fails when there is no such sound
    [[noreturn]] virtual void fail(const std::string& problem) = 0;
};

}  // namespace nk
