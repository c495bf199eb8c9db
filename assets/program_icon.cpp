#include "program_icon.h"

#include "picture_paths.h"

namespace quorvel {

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(pictures::icon16, QSize(16, 16));
    icon.addFile(pictures::icon32, QSize(32, 32));
    return icon;
}

} // namespace quorvel
