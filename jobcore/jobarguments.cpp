/*
 * Converts between the row's QStringList and the plain std::string list, element by element
 * through UTF-8 both ways, keeping order and count.
 */
#include "jobarguments.h"

#include <algorithm>

JobArguments::JobArguments(const QStringList &elements)
{
    std::vector<std::string> plain(size_t(elements.size()));
    std::transform(elements.begin(), elements.end(), plain.begin(), [](const QString &element) { return element.toStdString(); });
    list = job::ArgumentList(std::move(plain));
}

QStringList JobArguments::toStringList() const
{
    QStringList elements;
    elements.reserve(qsizetype(list.elements().size()));
    for (const std::string &element : list.elements())
        elements.append(QString::fromStdString(element));
    return elements;
}
