#pragma once

#include <QStringList>

class QWidget;

namespace zelvano {

// How the main window is to be shown first. Linux launchers have no show request of their own, so it comes
// from the two X toolkit switches that launchers and users already know: "-iconic" and "-maximized".
class StartupRequest {
public:
    enum class Kind { Normal, Maximized, MinimizedWithoutActivation };

    // Takes the program's arguments after Qt's own, the program name first; the last of "-iconic" and
    // "-maximized" wins, the rest is ignored.
    explicit StartupRequest(const QStringList& arguments);

    // Returns the request that the arguments made.
    [[nodiscard]] Kind Request() const noexcept { return kind_; }

    // Shows the hidden window as requested: maximized, minimized without taking the focus (restored, it has
    // its normal state), or normally.
    void Show(QWidget& window) const;

private:
    Kind kind_ = Kind::Normal;
};

} // namespace zelvano
