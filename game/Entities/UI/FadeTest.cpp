#include "Entities/UI/FadeTest.h"

#include "Runtime/Core/Log.h"
#include "Utils/Tween/Tween.h"

namespace Entities::UI {

void FadeTest::OnPointerClick(const Runtime::PointerEvent&) {
    using Utils::Tween::Tween;
    Runtime::Log::Info("FadeTest visible: {0}", visible);
    // Hidden: the text comes in and the image goes; shown: the other way round.
    const Tween::Node comes = visible ? image : text;
    const Tween::Node goes = visible ? text : image;
    Tween::Add(
        Tween::Parallel(Tween::FadeInTween(comes, Duration), Tween::FadeOutTween(goes, Duration)));
    visible = !visible;
}

}  // namespace Entities::UI
