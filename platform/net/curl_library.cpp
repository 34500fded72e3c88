// libcurl opened on first use instead of at program start: with it come some
// twenty libraries (TLS, Kerberos, LDAP, SSH…) whose loading and set-up every
// start of every program paid, although most runs, a site build among them,
// never transfer anything. These definitions stand in for the library's own
// entry points and forward each call to the library once it is opened.
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

namespace {

void* Library() {
  static void* handle = nullptr;
  static std::once_flag once;
  std::call_once(once, [] { handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL); });
  return handle;
}

// The library's function `name` as type F, or null when the library is missing.
template <typename F>
F Entry(const char* name) {
  void* library = Library();
  return library ? reinterpret_cast<F>(::dlsym(library, name)) : nullptr;
}

#define VLM_CURL_ENTRY(name) static const auto real = Entry<decltype(&::name)>(#name)

using AnyFunction = void (*)();

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  VLM_CURL_ENTRY(curl_global_init);
  return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
  VLM_CURL_ENTRY(curl_easy_init);
  return real ? real() : nullptr;
}

void curl_easy_cleanup(CURL* curl) {
  VLM_CURL_ENTRY(curl_easy_cleanup);
  if (real && curl) real(curl);
}

void curl_easy_reset(CURL* curl) {
  VLM_CURL_ENTRY(curl_easy_reset);
  if (real && curl) real(curl);
}

// The option's number tells which type of value follows, as the library reads it.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  VLM_CURL_ENTRY(curl_easy_setopt);
  if (!real) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT)
    result = real(curl, option, va_arg(values, long));
  else if (option < CURLOPTTYPE_FUNCTIONPOINT)
    result = real(curl, option, va_arg(values, void*));
  else if (option < CURLOPTTYPE_OFF_T)
    result = real(curl, option, va_arg(values, AnyFunction));
  else if (option < CURLOPTTYPE_BLOB)
    result = real(curl, option, va_arg(values, curl_off_t));
  else
    result = real(curl, option, va_arg(values, void*));
  va_end(values);
  return result;
}

// Every kind of information is answered through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  VLM_CURL_ENTRY(curl_easy_getinfo);
  if (!real) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, info);
  const CURLcode result = real(curl, info, va_arg(values, void*));
  va_end(values);
  return result;
}

CURLcode curl_easy_perform(CURL* curl) {
  VLM_CURL_ENTRY(curl_easy_perform);
  return real ? real(curl) : CURLE_FAILED_INIT;
}

const char* curl_easy_strerror(CURLcode code) {
  VLM_CURL_ENTRY(curl_easy_strerror);
  return real ? real(code) : "the transfer library libcurl.so.4 could not be loaded";
}

char* curl_easy_escape(CURL* curl, const char* text, int length) {
  VLM_CURL_ENTRY(curl_easy_escape);
  return real ? real(curl, text, length) : nullptr;
}

void curl_free(void* pointer) {
  VLM_CURL_ENTRY(curl_free);
  if (real) real(pointer);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  VLM_CURL_ENTRY(curl_slist_append);
  return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  VLM_CURL_ENTRY(curl_slist_free_all);
  if (real) real(list);
}

CURLM* curl_multi_init() {
  VLM_CURL_ENTRY(curl_multi_init);
  return real ? real() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  VLM_CURL_ENTRY(curl_multi_cleanup);
  return real ? real(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
  VLM_CURL_ENTRY(curl_multi_add_handle);
  return real ? real(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
  VLM_CURL_ENTRY(curl_multi_remove_handle);
  return real ? real(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  VLM_CURL_ENTRY(curl_multi_perform);
  return real ? real(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_fdset(CURLM* multi, fd_set* reading, fd_set* writing, fd_set* failing, int* highest) {
  VLM_CURL_ENTRY(curl_multi_fdset);
  return real ? real(multi, reading, writing, failing, highest) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready) {
  VLM_CURL_ENTRY(curl_multi_poll);
  return real ? real(multi, extra, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  VLM_CURL_ENTRY(curl_multi_info_read);
  return real ? real(multi, left) : nullptr;
}

}  // extern "C"
