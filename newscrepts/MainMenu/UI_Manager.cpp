/*
 * Publishes the menu scene's controller and opens store pages.
 */
#include "newscrepts/MainMenu/UI_Manager.h"

#include "platform/UrlOpener.h"
#include "settings/BuildSettings.h"

namespace MainMenu {

// Instance() is empty until this runs; a later controller replaces the earlier one.
void UI_Manager::on_create() { instance_ = engine::make_ref(*this); }

void UI_Manager::more_Games() {
  engine::UrlOpener::of(world()).open(BuildSettings::current().store().developer_page);
}

}  // namespace MainMenu
