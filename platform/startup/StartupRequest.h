#pragma once

#include <QStringList>

class QWidget;

namespace zelvano {

// How the main window is to be shown first. Linux launchers have no show
// request of their own, so it comes from the two X toolkit switches that
// launchers and users already know: "-iconic" and "-maximized".
class StartupRequest {
public:
    enum class Kind { Normal, Maximized, MinimizedWithoutActivation };

    // Takes the program's arguments, the program name first, after Qt has
    // taken its own switches out. The last of "-iconic" and "-maximized"
    // wins; every other argument is ignored. Cannot fail.
    explicit StartupRequest(const QStringList& arguments);

    // Returns the request that the arguments made.
    [[nodiscard]] Kind Request() const noexcept { return kind_; }

    // Shows the hidden window as requested: maximized, minimized to its task
    // bar entry without taking the focus (restoring it later gives its normal
    // state), or normally. Cannot fail.
    void Show(QWidget& window) const;

private:
    Kind kind_ = Kind::Normal;
};

} // namespace zelvano
