#include "newscrepts/Pause_Pan.h"

#include "newscrepts/GameManager.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/Log.h"
#include "platform/Time.h"

void Pause_Pan::OnClickCloseButton() { UIShared_Manager::PausePanel1()->Hide1(true, nullptr); }

void Pause_Pan::OnClickMenuButton() {
  engine::Log::info("OnClickMenuButton called");
  engine::Time::set_scale(1);
  UIShared_Manager::PausePanel1()->Hide1(true, nullptr);
  GameManager::LoadScene("MainMenu", true, 5);
}

void Pause_Pan::on_enable() {
  Show_Hid::on_enable();
  scaleBefore_ = engine::Time::scale();
  engine::Time::set_scale(0);
}

void Pause_Pan::on_disable() {
  Show_Hid::on_disable();
  // A scale someone set while we were open (the menu control, a restart) is theirs to keep.
  if (engine::Time::scale() == 0) engine::Time::set_scale(scaleBefore_);
}
