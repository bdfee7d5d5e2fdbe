// The Classic stock on screen: a counter made from its template under the authored root,
// showing the ClassicCellsProvider's stock (on the same scene object) at once and at every
// report.
//   view.cellsCountViewRoot = &hudCorner;   view.cellsCountViewTemplate = counterTemplate;
#pragma once

#include <memory>

#include "Core/System.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Text.h"

class ClassicCellsProvider;

class ClassicCellsProviderView : public Core::System {
public:
    // A missing provider beside it or a counter without a text element is an
    // empty-reference error.
    void Initialize() override;
    void OnDestroyed() override;

    Runtime::Text* CellsCountLabel() const { return cellsCountLabel.Get(); }

    // Authored.
    Runtime::Ref<Runtime::SceneObject> cellsCountViewRoot;
    std::shared_ptr<const Runtime::ObjectTemplate> cellsCountViewTemplate;

private:
    void Show(std::int32_t count);

    Runtime::Ref<Runtime::SceneObject> cellsCountView;
    Runtime::Ref<Runtime::Text> cellsCountLabel;
    Runtime::Ref<ClassicCellsProvider> provider;
    Runtime::SubscriptionHandle reports = 0;
};
