// A text element's localised string (a component beside a Text): it shows the string of
// `table` and `key` in the selected locale, with its named variables filled in, and
// shows it again whenever the locale or a variable changes. `onStringChanged` receives
// each new text too, for views that format it further.
//
//   auto& text = label.Owner().AddComponent<Runtime::LocalizedText>();
//   text.table = "Rewards"; text.key = "Tiles";   // authored before creation
//   text.SetVariable("amount", 3);                // "+3 tiles"
#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Localization/LocalizedString.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class LocalizedText : public Component {
public:
    // Authored.
    std::string table;
    std::string key;
    Callbacks<const std::string&> onStringChanged;
    // The facility to follow; the process-wide one unless set before creation.
    Localization* localization = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    // Variables set before creation are kept and used from the start.
    void SetVariable(const std::string& name, const std::string& value);
    void SetVariable(const std::string& name, int value);
    // The current text, or "" before creation.
    std::string GetLocalizedString() const;

private:
    void Show(const std::string& text);

    std::unique_ptr<LocalizedString> binding;
    LocalizationVariables pending;
};

}  // namespace Runtime
