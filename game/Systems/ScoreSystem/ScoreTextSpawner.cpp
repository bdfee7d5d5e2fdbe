/*
 * Turns a score addition into a floating text by copying the template, then writing the points
 * into that copy's text.
 */
#include "Systems/ScoreSystem/ScoreTextSpawner.h"

#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Text.h"

void ScoreTextSpawner::SpawnScoreText(const AddScoreEvent::Payload& payload) {
    Runtime::SceneObject& copy = SpawnObject(payload.position).Owner();
    if (auto* text = copy.GetComponentInChildren<Runtime::Text>())
        text->text = Runtime::Format(format, payload.score);
}
