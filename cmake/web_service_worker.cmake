# Writes the web page's service worker (cmake -P, run by cmake/web.cmake after the page is built):
# TEMPLATE with @KURVINO_PAGE_FILES@ the page's files in FOLDER and @KURVINO_PAGE_VERSION@ a digest
# of their contents.
file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(digests "")
set(KURVINO_PAGE_FILES "'./'")
foreach(file ${files})
  file(SHA256 ${FOLDER}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND KURVINO_PAGE_FILES ", '${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 KURVINO_PAGE_VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
