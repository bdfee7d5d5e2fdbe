// The meshes of the running game by name: content builds them at start-up and adds them
// here; templates and tests find them again by name. Adding a name again replaces the mesh.
//   Runtime::MeshLibrary::Add(mesh);
//   std::shared_ptr<const Runtime::Mesh> base = Runtime::MeshLibrary::Find("Hex Base");
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Runtime/Rendering/Mesh.h"

namespace Runtime {

class MeshLibrary {
public:
    static void Add(std::shared_ptr<const Mesh> mesh);
    // Null when no mesh has that name.
    static std::shared_ptr<const Mesh> Find(const std::string& name);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<const Mesh>>& Meshes();
};

}  // namespace Runtime
