# SPDX-License-Identifier: GPL-3.0-or-later
# The release's date (DAYVANE_RELEASE_DATE, YYYY-MM-DD) as the packages need it:
# - DAYVANE_RELEASE_EPOCH: noon UTC of that day in seconds since 1970-01-01;
# - DAYVANE_RELEASE_CHANGELOG_DATE: as a Debian changelog writes it ("Wed, 16 Dec 2026 12:00:00
#   +0000");
# - DAYVANE_SOURCE_DATE_EPOCH: the time that every time stamp of the build takes, so that two
#   builds of one release are alike: the builder's SOURCE_DATE_EPOCH when it sets one (as
#   dpkg-buildpackage does, from debian/changelog), the release's noon otherwise.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-0?([0-9]+)-0?([0-9]+)$" release_date
             "${DAYVANE_RELEASE_DATE}")
if(NOT release_date)
  message(FATAL_ERROR "DAYVANE_RELEASE_DATE is not YYYY-MM-DD: ${DAYVANE_RELEASE_DATE}")
endif()
set(release_year ${CMAKE_MATCH_1})
set(release_month ${CMAKE_MATCH_2})
set(release_day ${CMAKE_MATCH_3})

# Days since 1970-01-01 by the era-based count (years from 1970 on, so no negative eras): a year
# that begins in March puts the leap day last.
set(year_of_march ${release_year})
if(release_month LESS_EQUAL 2)
  math(EXPR year_of_march "${release_year} - 1")
  math(EXPR month_from_march "${release_month} + 9")  # [10, 11]
else()
  math(EXPR month_from_march "${release_month} - 3")  # [0, 9]
endif()
math(EXPR era "${year_of_march} / 400")
math(EXPR year_of_era "${year_of_march} - ${era} * 400")                            # [0, 399]
math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${release_day} - 1")   # [0, 365]
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 \
+ ${day_of_year}")                                                                  # [0, 146096]
# 146097 = 400 * 365 + 97 days in an era; 719468 days from 0000-03-01 to 1970-01-01.
math(EXPR release_days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR DAYVANE_RELEASE_EPOCH "${release_days} * 86400 + 12 * 3600")

# 1970-01-01 was a Thursday.
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR weekday "(${release_days} + 4) % 7")
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${release_month} - 1")
list(GET month_names ${month_index} month_name)
set(padded_day ${release_day})
if(release_day LESS 10)
  set(padded_day 0${release_day})
endif()
set(DAYVANE_RELEASE_CHANGELOG_DATE
    "${weekday_name}, ${padded_day} ${month_name} ${release_year} 12:00:00 +0000")

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(DAYVANE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(DAYVANE_SOURCE_DATE_EPOCH ${DAYVANE_RELEASE_EPOCH})
endif()
