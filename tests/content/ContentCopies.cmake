# Makes two copies of the content's tables under DST for the program's content check:
# good/, as shipped, and broken/, whose gate table is empty.
file(REMOVE_RECURSE ${DST})
file(COPY ${SRC}/textfile DESTINATION ${DST}/good)
file(COPY ${SRC}/textfile DESTINATION ${DST}/broken)
file(WRITE ${DST}/broken/textfile/LockData.txt "")
