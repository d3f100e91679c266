/*
 * Forwards each static call to the ApplicationServices instance of the engine that is current at
 * that moment. Nothing is cached here, so after a change of current engine the next call reaches
 * the new engine's settings, and a call needs a current engine.
 */
#include "engine/platform/Application.h"

#include "engine/core/Engine.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Platform.h"

namespace eng {

namespace {
ApplicationServices& services() { return platform::application(Engine::current()); }
}  // namespace

int Application::targetFrameRate() { return services().targetFrameRate(); }
void Application::setTargetFrameRate(int framesPerSecond) { services().setTargetFrameRate(framesPerSecond); }
SystemLanguage Application::systemLanguage() { return services().systemLanguage(); }
std::string Application::todayText(std::string_view format) { return services().todayText(format); }
void Application::setKeepScreenAwake(bool on) { services().setKeepScreenAwake(on); }
bool Application::OpenURL(const std::string& url) { return services().OpenURL(url); }
void Application::Quit() { services().Quit(); }

}  // namespace eng
