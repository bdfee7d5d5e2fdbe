/*
 * Owns a LocalizedString from OnCreated to OnDestroyed and passes its text to the Text beside it
 * and to the callbacks. While there is no binding, variables gather in `pending`.
 */
#include "Runtime/Localization/LocalizedText.h"

#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Text.h"

namespace Runtime {

void LocalizedText::OnCreated() {
    binding = std::make_unique<LocalizedString>(
        table, key, localization ? *localization : Localization::Instance());
    binding->OnStringChanged.Subscribe([this](const std::string& text) { Show(text); });
    // Each replayed variable raises the event, so Show can run here with only some of the
    // variables filled in.
    for (const auto& [name, value] : pending) binding->SetVariable(name, value);
    pending.clear();
    // With nothing pending no event has been raised yet, so the first text is shown here.
    Show(binding->GetLocalizedString());
}

void LocalizedText::OnDestroyed() { binding.reset(); }

void LocalizedText::SetVariable(const std::string& name, const std::string& value) {
    if (binding)
        binding->SetVariable(name, value);
    else
        pending[name] = value;
}

void LocalizedText::SetVariable(const std::string& name, int value) {
    SetVariable(name, std::to_string(value));
}

std::string LocalizedText::GetLocalizedString() const {
    return binding ? binding->GetLocalizedString() : std::string();
}

void LocalizedText::Show(const std::string& text) {
    if (Text* label = Owner().GetComponent<Text>()) label->text = text;
    onStringChanged.Invoke(text);
}

}  // namespace Runtime
