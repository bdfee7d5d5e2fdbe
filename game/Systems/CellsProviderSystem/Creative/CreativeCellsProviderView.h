// The Creative controls on screen, made when the component starts: the skip button under
// its root (a click skips the head tile) and the count label under its root, which shows
// the stock from the first report on.
//   view.skipCellButtonTemplate = skipTemplate;   view.cellsLeftLabelTemplate = labelTemplate;
#pragma once

#include <memory>

#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Text.h"

class CreativeCellsProvider;

class CreativeCellsProviderView : public Runtime::Component {
public:
    // Finds the CreativeCellsProvider on its own object, else in the engine (an
    // empty-reference error when there is none), and makes the button and the label.
    void OnStarted() override;
    void OnDestroyed() override;

    Runtime::Button* SkipButton() const { return button.Get(); }
    Runtime::Text* CellsLeftLabel() const { return labelText.Get(); }

    // Authored. Skip cell button:
    std::shared_ptr<const Runtime::ObjectTemplate> skipCellButtonTemplate;
    Runtime::Ref<Runtime::SceneObject> skipCellButtonRoot;
    // Cells left count label:
    std::shared_ptr<const Runtime::ObjectTemplate> cellsLeftLabelTemplate;
    Runtime::Ref<Runtime::SceneObject> cellsLeftLabelRoot;

private:
    Runtime::Ref<Runtime::Button> button;
    Runtime::Ref<Runtime::SceneObject> label;
    Runtime::Ref<Runtime::Text> labelText;
    Runtime::Ref<CreativeCellsProvider> provider;
    Runtime::SubscriptionHandle reports = 0;
};
