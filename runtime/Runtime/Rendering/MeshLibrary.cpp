/*
 * Keeps shared meshes in one map by name, created on first use.
 */
#include "Runtime/Rendering/MeshLibrary.h"

namespace Runtime {

std::map<std::string, std::shared_ptr<const Mesh>>& MeshLibrary::Meshes() {
    static std::map<std::string, std::shared_ptr<const Mesh>> meshes;
    return meshes;
}

void MeshLibrary::Add(std::shared_ptr<const Mesh> mesh) {
    // The name is read before the assignment empties `mesh`; a null mesh is ignored.
    if (mesh) Meshes()[mesh->Name()] = std::move(mesh);
}

std::shared_ptr<const Mesh> MeshLibrary::Find(const std::string& name) {
    auto found = Meshes().find(name);
    return found == Meshes().end() ? nullptr : found->second;
}

void MeshLibrary::Clear() { Meshes().clear(); }

}  // namespace Runtime
