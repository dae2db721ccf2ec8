/** @type {import('tailwindcss').Config} */
module.exports = {
  theme: {
    extend: {
      colors: {
        'red': '#ff0000',
        '123456': '#123456',
        'sky-blue': '#87ceeb',
      },
    },
  },
};
