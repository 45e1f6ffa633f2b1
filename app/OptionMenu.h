#pragma once

class MainWindow;
class QMenu;

// The title bar's option menu: the interface languages, Help Center, Check for Updates,
// Feedback and About Us. Built anew for every click, so its texts and its language mark are
// always current.
namespace OptionMenu {

// A new menu named "option_menu", owned by the window and deleted once it has closed.
QMenu *create(MainWindow *window);

} // namespace OptionMenu
