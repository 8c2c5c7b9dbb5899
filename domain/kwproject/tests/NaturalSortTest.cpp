#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/LayerItem.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <thread>

#include <memory>

TEST(NaturalSortTest, NumbersByValueAndCaseIgnoredInEveryLocale)
{
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::C), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        // A thread's collator takes the default locale of its first use: a fresh thread per locale.
        std::thread([&] {
            EXPECT_TRUE(helpers::naturalLessThan(QStringLiteral("Field 2"), QStringLiteral("Field 10")))
                << locale.name().toStdString();
            EXPECT_FALSE(helpers::naturalLessThan(QStringLiteral("Field 10"), QStringLiteral("Field 2")));
            EXPECT_FALSE(helpers::naturalLessThan(QStringLiteral("field 2"), QStringLiteral("Field 2")));
            EXPECT_FALSE(helpers::naturalLessThan(QStringLiteral("Field 2"), QStringLiteral("field 2")));
        }).join();
    }
    QLocale::setDefault(saved);

    std::vector<std::unique_ptr<NamedItemBase>> owned;
    QList<NamedItemBase*> items;
    for (const char* name : {"Field 10", "field 1", "Field 2"}) {
        owned.push_back(std::make_unique<NamedItemBase>(QString::fromLatin1(name), QUuid::createUuid()));
        items.append(owned.back().get());
    }
    const QList<NamedItemBase*> sorted = sortByDisplayName(items);
    EXPECT_EQ(sorted[0]->displayName(), QStringLiteral("field 1"));
    EXPECT_EQ(sorted[1]->displayName(), QStringLiteral("Field 2"));
    EXPECT_EQ(sorted[2]->displayName(), QStringLiteral("Field 10"));
}
