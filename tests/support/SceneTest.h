// Fixture for scene tests: a fresh world, clock, input and seeded random generator on the
// headless platform, a log capture, and Step(n) to run n frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "headless/HeadlessPlatform.h"

class SceneTest : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    SceneTest() : platform(Backends::HeadlessPlatform::Install()) {
        Runtime::World::Reset();
        Runtime::Time::Reset();
        Runtime::Input::Reset();
        Runtime::Application::ResetQuit();
        Runtime::Random::Seed(12345);
    }
    ~SceneTest() override {
        Runtime::World::Reset();
        Runtime::ObjectTemplates::Clear();
        Runtime::Time::Reset();
    }

    void Step(int frames = 1, float delta = frame) { Runtime::FrameLoop::Run(frames, delta); }
    Runtime::SceneObject& Create(const std::string& name, Runtime::SceneObject* parent = nullptr) {
        return Runtime::SceneObject::Create(name, parent);
    }

    Backends::HeadlessPlatform& platform;
    Runtime::LogCapture log;
};
